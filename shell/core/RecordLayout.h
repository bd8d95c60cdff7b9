#pragma once
// A report record as data: its members in file order, each a fixed-width
// text, a 16- or 32-bit integer, a single or a double, alone or as an array,
// packed little-endian with no gaps.  One writer and one reader serve every
// program's record.  No Qt.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lab {

// A fixed-width text member: assigning pads with blanks to the width or
// keeps the first `width` characters; never assigned, it holds zero
// characters.  Held as code page 1251 bytes, one per character, so the
// width on file is the width in characters (characters the code page lacks
// become '?').
class FixedText {
public:
    explicit FixedText(int width) : bytes_(static_cast<std::size_t>(width), '\0') {}

    // UTF-8 in.
    FixedText& operator=(std::string_view utf8);
    // UTF-8 out, all `width` characters (trailing blanks, or zero characters).
    std::string utf8() const;
    // The same without trailing blanks and zero characters.
    std::string trimmed() const;
    // As a form shows it: zero characters (a name never assigned) dropped,
    // every other control character (a damaged record) a blank.
    std::string shown() const;

    int width() const { return static_cast<int>(bytes_.size()); }
    const std::string& cp1251() const { return bytes_; }
    // Exactly width() bytes as stored on file.
    void setCp1251(std::string_view bytes);

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    std::string bytes_;
};

// An array with the bounds 1..N of the old declarations (Dim A(1 To N)).
// An index outside the bounds throws std::out_of_range.
template <class T, int N>
struct VbArray {
    std::array<T, N> v{};
    T& operator[](int i) { return v.at(static_cast<std::size_t>(i - 1)); }
    const T& operator[](int i) const { return v.at(static_cast<std::size_t>(i - 1)); }
    static constexpr int lo() { return 1; }
    static constexpr int hi() { return N; }
    static constexpr int size() { return N; }
    T* data() { return v.data(); }
    friend bool operator==(const VbArray&, const VbArray&) = default;
};

// A self-typed element (the old Variant member): on file a 16-bit type code
// directly followed by its value: 0 empty (no value bytes), 2 a 16-bit
// integer, 4 a single, 5 a double.  Never set, it is empty.
struct SelfTyped {
    static constexpr std::int16_t kEmpty = 0, kInt16 = 2, kSingle = 4, kDouble = 5;
    std::int16_t code = kEmpty;
    double value = 0;  // the value of its type, held exactly

    void setInt16(std::int16_t v) { code = kInt16, value = v; }
    void setSingle(float v) { code = kSingle, value = v; }
    void setDouble(double v) { code = kDouble, value = v; }
    // Bytes on file: the code and its value.
    int fileSize() const;
    friend bool operator==(const SelfTyped&, const SelfTyped&) = default;
};

// Why a record's bytes were refused: a type code of a self-typed element
// other than 0, 2, 4, 5 (foreign), or the bytes end before the data (short).
class RecordFormatError : public std::invalid_argument {
public:
    enum Kind { Foreign, Short };
    RecordFormatError(Kind k, const std::string& what) : std::invalid_argument(what), kind(k) {}
    Kind kind;
};

enum class FieldType : std::uint8_t { Text, Int16, Int32, Single, Double, SelfTyped };

struct RecordField {
    std::string name;
    FieldType type = FieldType::Single;
    int count = 1;  // elements on file (1 for a plain member)
    int width = 0;  // bytes of one text element
    // The first element of the member inside a record object (a FixedText
    // for a text member).
    std::function<void*(void*)> locate;

    // Bytes of one element as the record length counts it (16 for a
    // self-typed element, whatever it holds).
    int elementSize() const;
    int size() const { return elementSize() * count; }
};

// The layout of one program's record.
class RecordLayout {
public:
    RecordLayout& add(RecordField f);

    const std::vector<RecordField>& fields() const { return fields_; }
    // Bytes of the record on file (its record length).
    int length() const { return length_; }
    // File offset of a member, none for an unknown name; a member after a
    // self-typed element has no fixed offset: this is its offset with every
    // element counted as 16 bytes.
    std::optional<int> offsetOf(std::string_view name) const;
    // Its offset in the given record, by what each self-typed element holds.
    std::optional<int> offsetOf(std::string_view name, const void* record) const;
    const RecordField* find(std::string_view name) const;
    bool hasSelfTyped() const { return selfTyped_; }
    // Where the data of the given record end: length() without self-typed
    // elements, else the packed members' bytes.
    int dataLength(const void* record) const;
    // The shortest data end a file of this layout can have (every self-typed
    // element empty); length() without them.
    int shortestDataLength() const { return shortest_; }

    // The record as its file bytes, exactly length() long: the members
    // packed, then zero bytes up to length().
    std::string write(const void* record) const;
    // Fills every member from bytes.  Without self-typed elements the bytes
    // must hold at least length() bytes, else std::invalid_argument; with
    // them the type codes are walked, and a code other than 0, 2, 4, 5 or
    // bytes that end before the data throw RecordFormatError.  On any throw
    // the record is left alone.
    void read(std::string_view bytes, void* record) const;

private:
    std::vector<RecordField> fields_;
    int length_ = 0;
    int shortest_ = 0;
    bool selfTyped_ = false;
};

// Typed declaration of a record R: members by pointer, in file order.
template <class R>
class RecordLayoutOf {
public:
    RecordLayoutOf& text(const char* name, FixedText R::*m, int width)
    {
        return add(name, FieldType::Text, 1, width, [m](R& r) -> void* { return &(r.*m); });
    }
    RecordLayoutOf& int16(const char* name, std::int16_t R::*m)
    {
        return add(name, FieldType::Int16, 1, 0, [m](R& r) -> void* { return &(r.*m); });
    }
    RecordLayoutOf& int32(const char* name, std::int32_t R::*m)
    {
        return add(name, FieldType::Int32, 1, 0, [m](R& r) -> void* { return &(r.*m); });
    }
    RecordLayoutOf& single(const char* name, float R::*m)
    {
        return add(name, FieldType::Single, 1, 0, [m](R& r) -> void* { return &(r.*m); });
    }
    RecordLayoutOf& dbl(const char* name, double R::*m)
    {
        return add(name, FieldType::Double, 1, 0, [m](R& r) -> void* { return &(r.*m); });
    }
    template <int N>
    RecordLayoutOf& selfTypedArray(const char* name, VbArray<SelfTyped, N> R::*m)
    {
        return add(name, FieldType::SelfTyped, N, 0, [m](R& r) -> void* { return (r.*m).data(); });
    }
    template <class T, int N>
    RecordLayoutOf& array(const char* name, VbArray<T, N> R::*m)
    {
        return add(name, typeOf<T>(), N, 0, [m](R& r) -> void* { return (r.*m).data(); });
    }

    // A member reached some other way (inside a nested struct, say).
    RecordLayoutOf& custom(const char* name, FieldType t, int count, int width, std::function<void*(R&)> locate)
    {
        return add(name, t, count, width, std::move(locate));
    }

    RecordLayout build() const { return layout_; }

private:
    template <class T>
    static constexpr FieldType typeOf()
    {
        if constexpr (std::is_same_v<T, std::int16_t>) return FieldType::Int16;
        else if constexpr (std::is_same_v<T, std::int32_t>) return FieldType::Int32;
        else if constexpr (std::is_same_v<T, float>) return FieldType::Single;
        else {
            static_assert(std::is_same_v<T, double>, "record arrays hold int16, int32, single or double");
            return FieldType::Double;
        }
    }
    template <class F>
    RecordLayoutOf& add(const char* name, FieldType t, int count, int width, F f)
    {
        layout_.add({name, t, count, width, [f](void* r) { return f(*static_cast<R*>(r)); }});
        return *this;
    }

    RecordLayout layout_;
};

// The head every report record begins with (offsets 0 to 71).
struct RecordHead {
    FixedText Surname{20};
    FixedText FirstName{20};
    FixedText Patronymic{20};
    FixedText Group{10};
    std::int16_t SavedFlag = 0;
    friend bool operator==(const RecordHead&, const RecordHead&) = default;
};

// Declares the head's five members on a layout of a record derived from RecordHead.
template <class R>
RecordLayoutOf<R>& addRecordHead(RecordLayoutOf<R>& l)
{
    return l.text("Surname", &R::Surname, 20)
        .text("FirstName", &R::FirstName, 20)
        .text("Patronymic", &R::Patronymic, 20)
        .text("Group", &R::Group, 10)
        .int16("SavedFlag", &R::SavedFlag);
}

// File offset of SavedFlag, the same in every record; -1 in every saved file.
inline constexpr int kSavedFlagOffset = 70;

}  // namespace lab
