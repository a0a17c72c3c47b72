// ProofReport.h - lets the action handlers of a test plugin say what they received
//
// The plugin proof writes one line into the body of each action handler it checks, as a plugin
// developer would write the handler's code:
//     ProofReport("OnCustomAction").Add("aInt", aInt).Add("aString", aString).End();
// which prints "plugin handler OnCustomAction: aInt=4711 aString=proof text" on stdout, the
// stream the test host prints on. Texts are printed in UTF-8.
#ifndef VLM_TEST_PROOF_REPORT_H
#define VLM_TEST_PROOF_REPORT_H

#include <stdio.h>

class ProofReport
{
public:
    explicit ProofReport(const char* handler) { printf("plugin handler %s:", handler); }

    ProofReport& Add(const char* name, long long value)
    {
        printf(" %s=%lld", name, value);
        return *this;
    }

    ProofReport& Add(const char* name, double value)
    {
        printf(" %s=%g", name, value);
        return *this;
    }

    ProofReport& Add(const char* name, bool value)
    {
        printf(" %s=%s", name, value ? "true" : "false");
        return *this;
    }

    // A text of wide characters: wchar_t, or char16_t where wchar_t is not UTF-16
    template <class Character>
    ProofReport& Add(const char* name, const Character* value)
    {
        printf(" %s=", name);
        for (; value != 0 && *value != 0; ++value)
            PutUtf8(static_cast<unsigned long>(*value));
        return *this;
    }

    void End()
    {
        printf("\n");
        fflush(stdout);
    }

private:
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
