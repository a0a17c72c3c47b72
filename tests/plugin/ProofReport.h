// ProofReport.h - lets the action handlers of a test plugin say what they received
//
// The plugin proof writes one line into the body of each action handler, as a plugin developer
// would write the handler's code, e.g.
//     ProofReport("OnCustomAction").Int("aInt", aInt).Text("aString", aString).End();
// which prints "plugin handler OnCustomAction: aInt=4711 aString=proof text" on stdout, the
// stream the test host prints on. Each value is printed as the test host's action script writes
// it (time:2009-05-01T12:30:00.250+60 prints 2009-05-01T12:30:00.250+60, rect:1,2,3,4 prints
// 1,2,3,4); an optional argument that the action left out (a null pointer) prints "(none)".
// Texts are printed in UTF-8, a binary buffer as hexadecimal digits of its bytes.
//
// This header comes before the SDK's headers: the records (TQLibDateTime, TPlcRect, ...) are
// taken as template arguments and read by their members' names.
#ifndef VLM_TEST_PROOF_REPORT_H
#define VLM_TEST_PROOF_REPORT_H

#include <stdio.h>

class ProofReport
{
public:
    explicit ProofReport(const char* handler) { printf("plugin handler %s:", handler); }

    // Integers of every width, and enumerations as their ordinals
    template <class T> ProofReport& Int(const char* name, const T& value)
    {
        Begin(name);
        PutInteger(static_cast<long long>(value));
        return *this;
    }

    ProofReport& Number(const char* name, double value)
    {
        Begin(name);
        PutNumber(value);
        return *this;
    }

    ProofReport& Bool(const char* name, bool value)
    {
        Begin(name);
        printf("%s", value ? "true" : "false");
        return *this;
    }

    // A text of wide characters: wchar_t, or char16_t where wchar_t is not UTF-16
    template <class Character> ProofReport& Text(const char* name, const Character* value)
    {
        if (value == 0)
            return None(name);
        Begin(name);
        PutText(value);
        return *this;
    }

    ProofReport& Ansi(const char* name, const char* value)
    {
        if (value == 0)
            return None(name);
        Begin(name);
        printf("%s", value);
        return *this;
    }

    // size bytes at data, as hexadecimal digits
    ProofReport& Bytes(const char* name, const char* data, long long size)
    {
        if (data == 0)
            return None(name);
        Begin(name);
        for (long long i = 0; i < size; ++i)
            printf("%02X", static_cast<unsigned>(static_cast<unsigned char>(data[i])));
        return *this;
    }

    // An optional buffer: its size is a pointer too
    ProofReport& Bytes(const char* name, const char* data, const int* size)
    {
        return size ? Bytes(name, data, *size) : None(name);
    }

    template <class R> ProofReport& Guid(const char* name, const R& value)
    {
        Begin(name);
        printf("{%08lX-%04X-%04X-", static_cast<unsigned long>(value.Data1), static_cast<unsigned>(value.Data2),
               static_cast<unsigned>(value.Data3));
        for (int i = 0; i < 8; ++i)
            printf(i == 2 ? "-%02X" : "%02X", static_cast<unsigned>(value.Data4[i]));
        printf("}");
        return *this;
    }

    template <class R> ProofReport& Time(const char* name, const R& value)
    {
        Begin(name);
        printf("%04u-%02u-%02uT%02u:%02u:%02u.%03u%+d", static_cast<unsigned>(value.year),
               static_cast<unsigned>(value.month), static_cast<unsigned>(value.day), static_cast<unsigned>(value.hour),
               static_cast<unsigned>(value.minute), static_cast<unsigned>(value.second),
               static_cast<unsigned>(value.millisecond), static_cast<int>(value.utcOffsetMinutes));
        return *this;
    }

    template <class R> ProofReport& Channel(const char* name, const R& value)
    {
        Begin(name);
        PutInteger(static_cast<long long>(value.id));
        printf(",");
        PutInteger(static_cast<long long>(value.localChannel));
        return *this;
    }

    template <class R> ProofReport& Resource(const char* name, const R& value)
    {
        Begin(name);
        PutInteger(static_cast<long long>(value.kind));
        printf(",");
        PutText(value.name);
        return *this;
    }

    template <class R> ProofReport& EventType(const char* name, const R& value)
    {
        Begin(name);
        PutInteger(static_cast<long long>(value.id));
        return *this;
    }

    template <class R> ProofReport& Rect(const char* name, const R& value)
    {
        Begin(name);
        PutRect(value);
        return *this;
    }

    template <class R> ProofReport& VideoResult(const char* name, const R& value)
    {
        Begin(name);
        PutInteger(static_cast<long long>(value.resultID));
        printf(",");
        PutInteger(static_cast<long long>(value.resultType));
        printf(",");
        PutNumber(value.confidence);
        printf(",");
        PutRect(value.area);
        return *this;
    }

    // The optional arguments: a pointer, null when the action left the parameter out
    template <class T>
    ProofReport& Int(const char* name, const T* value)
    {
        return value ? Int(name, *value) : None(name);
    }

    ProofReport& Number(const char* name, const double* value)
    {
        return value ? Number(name, *value) : None(name);
    }

    ProofReport& Bool(const char* name, const bool* value)
    {
        return value ? Bool(name, *value) : None(name);
    }

    template <class T>
    ProofReport& Guid(const char* name, const T* value)
    {
        return value ? Guid(name, *value) : None(name);
    }

    template <class T>
    ProofReport& Time(const char* name, const T* value)
    {
        return value ? Time(name, *value) : None(name);
    }

    template <class T>
    ProofReport& Channel(const char* name, const T* value)
    {
        return value ? Channel(name, *value) : None(name);
    }

    template <class T>
    ProofReport& Resource(const char* name, const T* value)
    {
        return value ? Resource(name, *value) : None(name);
    }

    template <class T>
    ProofReport& EventType(const char* name, const T* value)
    {
        return value ? EventType(name, *value) : None(name);
    }

    template <class T>
    ProofReport& Rect(const char* name, const T* value)
    {
        return value ? Rect(name, *value) : None(name);
    }

    template <class T>
    ProofReport& VideoResult(const char* name, const T* value)
    {
        return value ? VideoResult(name, *value) : None(name);
    }

    void End()
    {
        printf("\n");
        fflush(stdout);
    }

private:
    ProofReport& None(const char* name)
    {
        Begin(name);
        printf("(none)");
        return *this;
    }

    void Begin(const char* name) { printf(" %s=", name); }

    // Written digit by digit: the C libraries of old Windows compilers know no %lld
    static void PutInteger(long long value)
    {
        char digits[24];
        int count = 0;
        unsigned long long magnitude = static_cast<unsigned long long>(value);
        if (value < 0)
            magnitude = 0 - magnitude;
        do
        {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            putchar('-');
        while (count > 0)
            putchar(digits[--count]);
    }

    static void PutNumber(double value) { printf("%.15g", value); }

    template <class R> static void PutRect(const R& value)
    {
        PutNumber(value.left);
        printf(",");
        PutNumber(value.top);
        printf(",");
        PutNumber(value.right);
        printf(",");
        PutNumber(value.bottom);
    }

    template <class Character> static void PutText(const Character* value)
    {
        for (; *value != 0; ++value)
            PutUtf8(static_cast<unsigned long>(*value));
    }

    // One character; a UTF-16 surrogate half is printed as it is, the tests use none
    static void PutUtf8(unsigned long c)
    {
        if (c < 0x80)
        {
            putchar(static_cast<int>(c));
        }
        else if (c < 0x800)
        {
            putchar(static_cast<int>(0xC0 | (c >> 6)));
            putchar(static_cast<int>(0x80 | (c & 0x3F)));
        }
        else if (c < 0x10000)
        {
            putchar(static_cast<int>(0xE0 | (c >> 12)));
            putchar(static_cast<int>(0x80 | ((c >> 6) & 0x3F)));
            putchar(static_cast<int>(0x80 | (c & 0x3F)));
        }
        else
        {
            putchar(static_cast<int>(0xF0 | (c >> 18)));
            putchar(static_cast<int>(0x80 | ((c >> 12) & 0x3F)));
            putchar(static_cast<int>(0x80 | ((c >> 6) & 0x3F)));
            putchar(static_cast<int>(0x80 | (c & 0x3F)));
        }
    }
};

#endif // VLM_TEST_PROOF_REPORT_H
