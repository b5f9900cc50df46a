#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace tv {

class Referent;

namespace detail {
    struct HandleSlot {
        Referent* target = nullptr;
        uint32_t generation = 0;
    };

    /// Slot 0 is never handed out: it is what an empty handle reads.
    extern HandleSlot* g_handleSlots;

    [[noreturn]] void throwEmptyHandle(const std::type_info& type);
}

/// What a handle can refer to: an object or a component.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent();

protected:
    Referent();
    /// Makes every handle to this, past and future, test false. The memory may stay a little longer.
    void retire();
    bool isRetired() const { return m_slot == 0; }

private:
    template<class> friend class Handle;

    uint32_t m_slot;
};

/// A weak reference that tests false once its target is gone. Following an empty one throws; the scene then logs an
/// error and abandons the running hook, so test whatever may have vanished.
template<class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) { }
    Handle(T& target)
        : Handle(&target)
    {
    }
    Handle(T* target)
        : m_slot(target ? static_cast<const Referent*>(target)->m_slot : 0)
        , m_generation(detail::g_handleSlots[m_slot].generation)
    {
    }
    template<class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : m_slot(other.m_slot)
        , m_generation(other.m_generation)
    {
    }

    /// Null when the target is gone. Do not keep the pointer beyond the present call.
    T* get() const { return static_cast<T*>(referent()); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* target = get();
        if (!target)
            detail::throwEmptyHandle(typeid(T));
        return *target;
    }
    explicit operator bool() const { return referent() != nullptr; }
    /// All handles whose targets are gone are equal.
    friend bool operator==(const Handle& a, const Handle& b) { return a.referent() == b.referent(); }

private:
    template<class> friend class Handle;

    Referent* referent() const
    {
        const detail::HandleSlot& slot = detail::g_handleSlots[m_slot];
        return slot.generation == m_generation ? slot.target : nullptr;
    }

    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

}
