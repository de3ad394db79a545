#pragma once
// The Windows Imaging Component for one operation: COM for the calling thread (when it
// has none yet) and the imaging factory.
#include <windows.h>

#include <wincodec.h>

#include "win/system/com_object.h"

namespace tessera::win {

class WicSession {
public:
    WicSession();
    WicSession(const WicSession&) = delete;
    WicSession& operator=(const WicSession&) = delete;
    ~WicSession();

    // Empty when the component is missing.
    IWICImagingFactory* Factory() const { return factory_.get(); }

private:
    bool uninitialize_ = false;
    UniqueCom<IWICImagingFactory> factory_;
};

}  // namespace tessera::win
