#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

// One argument of the formatter, tagged with its kind so that a conversion
// that does not fit the argument can never read it as something else.
// Strings are held by pointer: a FormatArg lives only as long as the call
// that builds it.
class FormatArg
{
public:
    enum class Kind
    {
        Integer,
        Double,
        Narrow,
        Wide,
    };

    // Integers (and enums) keep their low 32 bits; the conversion decides
    // whether they read as signed or unsigned.
    template <typename T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) FormatArg(T value)
        : m_kind(Kind::Integer), m_integer(static_cast<uint32_t>(value))
    {}
    FormatArg(double value) : m_kind(Kind::Double), m_double(value) {}
    FormatArg(const char* text) : m_kind(Kind::Narrow), m_narrow(text) {}
    FormatArg(const char16_t* text) : m_kind(Kind::Wide), m_wide(text) {}
    FormatArg(std::nullptr_t) : m_kind(Kind::Narrow), m_narrow(nullptr) {}
    FormatArg(const std::string& text) : FormatArg(text.c_str()) {}
    FormatArg(const std::u16string& text) : FormatArg(text.c_str()) {}
    // Other pointers (wchar_t, void*, ...) have no conversion.
    template <typename T>
    FormatArg(const T*) = delete;

    Kind GetKind() const { return m_kind; }
    uint32_t GetInteger() const { return m_integer; }
    double GetDouble() const { return m_double; }
    const char* GetNarrow() const { return m_narrow; }
    const char16_t* GetWide() const { return m_wide; }

private:
    Kind m_kind;
    union
    {
        uint32_t m_integer;
        double m_double;
        const char* m_narrow;
        const char16_t* m_wide;
    };
};
