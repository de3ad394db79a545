#include "win/imaging/wic_factory.h"

namespace tessera::win {

// A thread that already joined an apartment keeps it; COM is left only by a thread that
// this session brought in.
WicSession::WicSession() {
    const HRESULT joined = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    uninitialize_ = SUCCEEDED(joined);
    factory_ = CreateComObject<IWICImagingFactory>(CLSID_WICImagingFactory, IID_IWICImagingFactory);
}

WicSession::~WicSession() {
    factory_.reset();
    if (uninitialize_) CoUninitialize();
}

}  // namespace tessera::win
