/*
 * Appends fields by growing the buffer first and then writing into the new tail. The methods
 * return the object itself, so a layout can be written as one chain in file order.
 */
#include "tests/support/save_bytes.h"

#include "engine/platform/byte_order.h"

SaveBytes& SaveBytes::Le16(uint16_t value)
{
    m_bytes.resize(m_bytes.size() + 2);
    WriteLe16(m_bytes.data() + m_bytes.size() - 2, value);
    return *this;
}

SaveBytes& SaveBytes::Le32(uint32_t value)
{
    m_bytes.resize(m_bytes.size() + 4);
    return Le32At(m_bytes.size() - 4, value);
}

SaveBytes& SaveBytes::Name(std::u16string_view name)
{
    // The name "Al" becomes the bytes 02 00 41 00 6C 00.
    Le16(static_cast<uint16_t>(name.size()));
    for (char16_t unit : name)
        Le16(unit);
    return *this;
}

SaveBytes& SaveBytes::Le32At(size_t at, uint32_t value)
{
    WriteLe32(m_bytes.data() + at, value);
    return *this;
}
