#pragma once
// An owned COM interface pointer: released exactly once, never copied.
#include <windows.h>

#include <unknwn.h>

#include "win/system/handles.h"

namespace tessera::win {

namespace detail {

inline void ReleaseComObject(IUnknown* object) {
    object->Release();
}

}  // namespace detail

template <typename Interface>
using UniqueCom = UniqueHandle<detail::NullEmpty<Interface*, detail::ReleaseComObject>>;

// Creates an in-process object and returns the interface asked for (empty on failure).
template <typename Interface>
UniqueCom<Interface> CreateComObject(REFCLSID classId, REFIID interfaceId) {
    void* object = nullptr;
    if (FAILED(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, interfaceId, &object)))
        return {};
    return UniqueCom<Interface>(static_cast<Interface*>(object));
}

// Another interface of the same object (empty when it has none).
template <typename Interface>
UniqueCom<Interface> QueryComInterface(IUnknown* object, REFIID interfaceId) {
    void* other = nullptr;
    if (!object || FAILED(object->QueryInterface(interfaceId, &other))) return {};
    return UniqueCom<Interface>(static_cast<Interface*>(other));
}

}  // namespace tessera::win
