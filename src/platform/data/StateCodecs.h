#pragma once

#include "platform/data/Description.h"
#include "platform/system/Clock.h"

#include <memory>

// Types that only run-time state has: they can be inspected, but data cannot set them.
namespace tv {

template<> struct Codec<UtcTime> {
    static Data write(const void* value) { return Data::text(formatRfc1123(*static_cast<const UtcTime*>(value))); }
};

template<class T> struct Codec<std::shared_ptr<T>> {
    static Data write(const void* value)
    {
        const auto& shared = *static_cast<const std::shared_ptr<T>*>(value);
        return shared ? Codec<T>::write(shared.get()) : Data();
    }
};

}
