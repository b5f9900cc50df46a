/*
 * Gives each referent a slot with a generation number, by which handles tell whether their target
 * still exists; the slots of retired referents are reused.
 */
#include "platform/scene/Handle.h"

#include "platform/data/Description.h"

#include <stdexcept>
#include <vector>

namespace tv {

namespace {
    detail::HandleSlot s_emptySlot;
    std::vector<detail::HandleSlot> s_slots(1);
    std::vector<uint32_t> s_freeSlots;

    uint32_t takeSlot(Referent* target)
    {
        if (s_freeSlots.empty()) {
            s_freeSlots.push_back(static_cast<uint32_t>(s_slots.size()));
            s_slots.emplace_back();
            // Growth may move the vector's storage, so the pointer that handles read through is
            // renewed.
            detail::g_handleSlots = s_slots.data();
        }
        const uint32_t slot = s_freeSlots.back();
        s_freeSlots.pop_back();
        s_slots[slot].target = target;
        return slot;
    }
}

detail::HandleSlot* detail::g_handleSlots = &s_emptySlot;

void detail::throwEmptyHandle(const std::type_info& type)
{
    const ClassInfo* known = findClass(type);
    throw std::logic_error("a " + (known ? known->name : type.name()) + " that is needed is unset or gone");
}

Referent::Referent()
    : m_slot(takeSlot(this))
{
}

Referent::~Referent() { retire(); }

void Referent::retire()
{
    if (isRetired())
        return;
    // Raising the generation keeps old handles empty even after another referent takes the slot.
    s_slots[m_slot] = {nullptr, s_slots[m_slot].generation + 1};
    s_freeSlots.push_back(m_slot);
    m_slot = 0;
}

}
