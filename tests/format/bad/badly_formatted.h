// A header counts as much as a source file.
#pragma once
namespace fixture { int  Twice(int v); }
