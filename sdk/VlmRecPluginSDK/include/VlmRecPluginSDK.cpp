//
// VlmRecPluginSDK.cpp - the one source file of the Velmorand recording plugin SDK
//
// Every C++ plugin project compiles this file from the SDK's include directory. It holds what
// cannot be inline in the headers: the decoding of the host's actions (DecodeAndDispatch).
//
// How an action travels: the host hands the plugin an IPluginActionMessage with the action's
// name, whether it is hooked, the local channel it concerns and its parameters, each a
// PluginActionParameter with the parameter's name (without the leading a of the handlers), a
// kind and the value. The decoder of the action (PluginActionsDecoders.h) takes every parameter
// of the handler by name: a mandatory parameter must be there in its kind, an optional one may
// be left out (its handler argument is then a null pointer). The handler gets the values in its
// own types; wide texts as wchar_t, converted where wchar_t is not UTF-16. Afterwards the
// plugin tells the host which handler received the action, with the arguments as text
// (AcknowledgeAction), so that a host or a test host can show it.
//
#if defined(_MSC_VER)
#pragma warning(disable: 4996) // sprintf is used with buffers that are large enough
#endif

#include "VlmRecPlugin.h"

#include <stdio.h>
#include <string.h>
#include <list>
#include <string>

namespace VlmMediaPlugins
{
namespace
{
    typedef std::basic_string<VlmChar> VlmString;

    // An optional parameter: pointer is 0 when the action leaves it out
    template <class T>
    struct OptionalArgument
    {
        OptionalArgument() : value(), pointer(0) {}

        T        value;
        const T* pointer;
    };

    // Compares a UTF-16 text with an ASCII name, as strcmp does
    int CompareName(const VlmChar* text, const char* name)
    {
        for (;; ++text, ++name)
        {
            const unsigned int left  = static_cast<unsigned int>(*text);
            const unsigned int right = static_cast<unsigned char>(*name);
            if (left != right)
                return left < right ? -1 : 1;
            if (left == 0)
                return 0;
        }
    }

    void AppendAscii(VlmString& text, const char* ascii)
    {
        for (; *ascii != 0; ++ascii)
            text += static_cast<VlmChar>(static_cast<unsigned char>(*ascii));
    }

    void AppendInteger(VlmString& text, __int64 value)
    {
        char digits[24];
        int  count = 0;
        unsigned __int64 magnitude = value < 0 ? 0 - static_cast<unsigned __int64>(value) : static_cast<unsigned __int64>(value);
        do
        {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            text += static_cast<VlmChar>('-');
        while (count > 0)
            text += static_cast<VlmChar>(digits[--count]);
    }

    void AppendDouble(VlmString& text, double value)
    {
        char buffer[64];
        sprintf(buffer, "%.15g", value);
        AppendAscii(text, buffer);
    }

    void AppendQuoted(VlmString& text, const VlmChar* value)
    {
        text += static_cast<VlmChar>('"');
        for (; value != 0 && *value != 0; ++value)
            text += *value;
        text += static_cast<VlmChar>('"');
    }

    void AppendHex(VlmString& text, unsigned long value, int digits)
    {
        static const char hex[] = "0123456789ABCDEF";
        for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
            text += static_cast<VlmChar>(hex[(value >> shift) & 0xF]);
    }

    void AppendValue(VlmString& text, const GUID& value)
    {
        text += static_cast<VlmChar>('{');
        AppendHex(text, static_cast<unsigned long>(value.Data1), 8);
        text += static_cast<VlmChar>('-');
        AppendHex(text, value.Data2, 4);
        text += static_cast<VlmChar>('-');
        AppendHex(text, value.Data3, 4);
        text += static_cast<VlmChar>('-');
        for (int i = 0; i < 8; ++i)
        {
            if (i == 2)
                text += static_cast<VlmChar>('-');
            AppendHex(text, value.Data4[i], 2);
        }
        text += static_cast<VlmChar>('}');
    }

    void AppendPadded(VlmString& text, unsigned int value, int digits)
    {
        char buffer[16];
        sprintf(buffer, "%0*u", digits, value);
        AppendAscii(text, buffer);
    }

    void AppendValue(VlmString& text, const TQLibDateTime& value)
    {
        AppendPadded(text, value.year, 4);
        text += static_cast<VlmChar>('-');
        AppendPadded(text, value.month, 2);
        text += static_cast<VlmChar>('-');
        AppendPadded(text, value.day, 2);
        text += static_cast<VlmChar>(' ');
        AppendPadded(text, value.hour, 2);
        text += static_cast<VlmChar>(':');
        AppendPadded(text, value.minute, 2);
        text += static_cast<VlmChar>(':');
        AppendPadded(text, value.second, 2);
        text += static_cast<VlmChar>('.');
        AppendPadded(text, value.millisecond, 3);
        AppendAscii(text, " UTC");
        if (value.utcOffsetMinutes >= 0)
            text += static_cast<VlmChar>('+');
        AppendInteger(text, value.utcOffsetMinutes);
    }

    void AppendValue(VlmString& text, const TPlcMediaChannelID& value)
    {
        AppendAscii(text, "{id=");
        AppendInteger(text, value.id);
        AppendAscii(text, ", localChannel=");
        AppendInteger(text, value.localChannel);
        text += static_cast<VlmChar>('}');
    }

    void AppendValue(VlmString& text, const TPlcResourceID& value)
    {
        AppendAscii(text, "{kind=");
        AppendInteger(text, value.kind);
        AppendAscii(text, ", name=");
        VlmChar name[sizeof(value.name) / sizeof(value.name[0]) + 1];
        memcpy(name, value.name, sizeof(value.name));
        name[sizeof(value.name) / sizeof(value.name[0])] = 0;
        AppendQuoted(text, name);
        text += static_cast<VlmChar>('}');
    }

    void AppendValue(VlmString& text, const TPlcEventTypeID& value)
    {
        AppendAscii(text, "{id=");
        AppendInteger(text, value.id);
        text += static_cast<VlmChar>('}');
    }

    void AppendValue(VlmString& text, const TPlcRect& value)
    {
        AppendAscii(text, "{left=");
        AppendDouble(text, value.left);
        AppendAscii(text, ", top=");
        AppendDouble(text, value.top);
        AppendAscii(text, ", right=");
        AppendDouble(text, value.right);
        AppendAscii(text, ", bottom=");
        AppendDouble(text, value.bottom);
        text += static_cast<VlmChar>('}');
    }

    void AppendValue(VlmString& text, const TPlcVideoResultDataSet& value)
    {
        AppendAscii(text, "{resultID=");
        AppendInteger(text, value.resultID);
        AppendAscii(text, ", resultType=");
        AppendInteger(text, value.resultType);
        AppendAscii(text, ", confidence=");
        AppendDouble(text, value.confidence);
        AppendAscii(text, ", area=");
        AppendValue(text, value.area);
        text += static_cast<VlmChar>('}');
    }

    // The kinds of the records, for the check of a parameter's kind and size
    PluginValueKind KindOf(const GUID&)                   { return pvkGuid; }
    PluginValueKind KindOf(const TQLibDateTime&)          { return pvkDateTime; }
    PluginValueKind KindOf(const TPlcMediaChannelID&)     { return pvkMediaChannelID; }
    PluginValueKind KindOf(const TPlcResourceID&)         { return pvkResourceID; }
    PluginValueKind KindOf(const TPlcEventTypeID&)        { return pvkEventTypeID; }
    PluginValueKind KindOf(const TPlcRect&)               { return pvkRect; }
    PluginValueKind KindOf(const TPlcVideoResultDataSet&) { return pvkVideoResultDataSet; }

    //
    // \class ActionArguments
    // \brief The parameters of one action, taken by name in the types of the handlers; keeps
    // the arguments as text for the acknowledgement
    //
    class ActionArguments
    {
    public:
        explicit ActionArguments(IPluginActionMessage* messageInit)
          : message(messageInit)
        {
        }

        bool IsHooked() const
        {
            return message->IsHooked();
        }

        // The local channel, which the local form of a handler with a media channel takes first
        unsigned int LocalChannel()
        {
            const unsigned int channel = message->GetLocalChannel();
            VlmString first;
            AppendAscii(first, "localChannel=");
            AppendInteger(first, channel);
            if (!trace.empty())
                AppendAscii(first, ", ");
            trace = first + trace;
            return channel;
        }

        const VlmString& Trace() const
        {
            return trace;
        }

        bool Get(const char* name, __int32& value)
        {
            PluginActionParameter parameter;
            if (!Find(name, parameter) || parameter.kind != pvkInt32)
                return false;
            value = static_cast<__int32>(parameter.integerValue);
            AppendInteger(Begin(name), value);
            return true;
        }

        bool Get(const char* name, __int64& value)
        {
            PluginActionParameter parameter;
            if (!Find(name, parameter) || (parameter.kind != pvkInt64 && parameter.kind != pvkInt32))
                return false;
            value = parameter.integerValue;
            AppendInteger(Begin(name), value);
            return true;
        }

        bool Get(const char* name, double& value)
        {
            PluginActionParameter parameter;
            if (!Find(name, parameter) || parameter.kind != pvkDouble)
                return false;
            value = parameter.doubleValue;
            AppendDouble(Begin(name), value);
            return true;
        }

        bool Get(const char* name, bool& value)
        {
            PluginActionParameter parameter;
            if (!Find(name, parameter) || parameter.kind != pvkBool)
                return false;
            value = parameter.integerValue != 0;
            AppendAscii(Begin(name), value ? "true" : "false");
            return true;
        }

        template <class Record>
        bool Get(const char* name, Record& value)
        {
            PluginActionParameter parameter;
            if (!Find(name, parameter) || parameter.kind != KindOf(value) || parameter.data == 0
                || parameter.size != sizeof(Record))
                return false;
            memcpy(&value, parameter.data, sizeof(Record));
            AppendValue(Begin(name), value);
            return true;
        }

        template <class Enumeration>
        bool GetEnum(const char* name, Enumeration& value)
        {
            PluginActionParameter parameter;
            if (!Find(name, parameter) || (parameter.kind != pvkEnum && parameter.kind != pvkInt32))
                return false;
            value = static_cast<Enumeration>(parameter.integerValue);
            AppendInteger(Begin(name), parameter.integerValue);
            return true;
        }

        template <class T>
        bool Get(const char* name, OptionalArgument<T>& argument)
        {
            if (!IsPresent(name))
                return true;
            if (!Get(name, argument.value))
                return false;
            argument.pointer = &argument.value;
            return true;
        }

        template <class Enumeration>
        bool GetEnum(const char* name, OptionalArgument<Enumeration>& argument)
        {
            if (!IsPresent(name))
                return true;
            if (!GetEnum(name, argument.value))
                return false;
            argument.pointer = &argument.value;
            return true;
        }

        bool GetText(const char* name, const wchar_t*& value, bool optional)
        {
            value = 0;
            if (!IsPresent(name))
                return optional;
            PluginActionParameter parameter;
            if (!Find(name, parameter) || parameter.kind != pvkText || parameter.text == 0)
                return false;
            value = WideText(parameter.text);
            AppendQuoted(Begin(name), parameter.text);
            return true;
        }

        bool GetAnsiText(const char* name, const char*& value, bool optional)
        {
            value = 0;
            if (!IsPresent(name))
                return optional;
            PluginActionParameter parameter;
            if (!Find(name, parameter) || parameter.kind != pvkAnsiText || parameter.ansiText == 0)
                return false;
            value = parameter.ansiText;
            VlmString& text = Begin(name);
            text += static_cast<VlmChar>('"');
            for (const char* character = value; *character != 0; ++character)
                text += static_cast<VlmChar>(static_cast<unsigned char>(*character));
            text += static_cast<VlmChar>('"');
            return true;
        }

        // A binary buffer: binary data (pvkBinary), size bytes that may hold zero bytes; for
        // hosts that send a buffer as 8-bit text (pvkAnsiText) the bytes before its terminator.
        // The handler gets the bytes, traced in hexadecimal digits; BufferSizeMatches then holds
        // them against the buffer's size parameter
        bool GetBuffer(const char* name, const char*& value, bool optional)
        {
            value = 0;
            if (!IsPresent(name))
                return optional;
            PluginActionParameter parameter;
            unsigned int          size = 0;
            if (!Find(name, parameter) || !BufferOf(parameter, value, size))
                return false;
            static const char digits[] = "0123456789ABCDEF";
            VlmString& text = Begin(name);
            text += static_cast<VlmChar>('<');
            for (unsigned int i = 0; i < size; ++i)
            {
                const unsigned char byte = static_cast<unsigned char>(value[i]);
                text += static_cast<VlmChar>(digits[byte >> 4]);
                text += static_cast<VlmChar>(digits[byte & 15]);
            }
            text += static_cast<VlmChar>('>');
            return true;
        }

        // A buffer and its size parameter go together: both left out, or the size the number of
        // bytes of the buffer
        bool BufferSizeMatches(const char* bufferName, const char* sizeName)
        {
            PluginActionParameter buffer;
            PluginActionParameter size;
            const bool hasBuffer = Find(bufferName, buffer) && buffer.kind != pvkNone;
            const bool hasSize   = Find(sizeName, size) && size.kind != pvkNone;
            if (!hasBuffer || !hasSize)
                return hasBuffer == hasSize;
            const char*  bytes  = 0;
            unsigned int length = 0;
            return BufferOf(buffer, bytes, length) && size.kind == pvkInt32
                && size.integerValue == static_cast<__int64>(length);
        }

    private:
        ActionArguments(const ActionArguments&);
        ActionArguments& operator=(const ActionArguments&);

        bool Find(const char* name, PluginActionParameter& parameter)
        {
            memset(&parameter, 0, sizeof(parameter));
            VlmText wideName(name);
            return message->FindParameter(wideName, &parameter) == S_OK;
        }

        // The bytes of a buffer and their number; binary data without bytes may come without
        // a pointer, and the handler then gets an empty one
        static bool BufferOf(const PluginActionParameter& parameter, const char*& bytes, unsigned int& size)
        {
            if (parameter.kind == pvkBinary && (parameter.data != 0 || parameter.size == 0))
            {
                bytes = parameter.data != 0 ? static_cast<const char*>(parameter.data) : "";
                size  = parameter.size;
                return true;
            }
            if (parameter.kind == pvkAnsiText && parameter.ansiText != 0)
            {
                bytes = parameter.ansiText;
                size  = static_cast<unsigned int>(strlen(parameter.ansiText));
                return true;
            }
            return false;
        }

        // Whether the action carries the parameter with a value; an optional one that it leaves
        // out is traced as (none)
        bool IsPresent(const char* name)
        {
            PluginActionParameter parameter;
            if (Find(name, parameter) && parameter.kind != pvkNone)
                return true;
            AppendAscii(Begin(name), "(none)");
            return false;
        }

        // Starts the trace of one argument: "aName="
        VlmString& Begin(const char* name)
        {
            if (!trace.empty())
                AppendAscii(trace, ", ");
            trace += static_cast<VlmChar>('a');
            AppendAscii(trace, name);
            trace += static_cast<VlmChar>('=');
            return trace;
        }

        // A wide text for a handler: the text itself where wchar_t is UTF-16, else a converted
        // copy that lasts as long as the action
#if defined(VLM_WCHAR_IS_UTF16)
        const wchar_t* WideText(const VlmChar* text)
        {
            return text;
        }
#else
        const wchar_t* WideText(const VlmChar* text)
        {
            std::wstring converted;
            for (; *text != 0; ++text)
            {
                unsigned long code = static_cast<unsigned long>(*text);
                if (code >= 0xD800 && code < 0xDC00 && text[1] >= 0xDC00 && text[1] < 0xE000)
                {
                    code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<unsigned long>(text[1]) - 0xDC00);
                    ++text;
                }
                converted += static_cast<wchar_t>(code);
            }
            wideTexts.push_back(converted);
            return wideTexts.back().c_str();
        }

        std::list<std::wstring> wideTexts;
#endif

        IPluginActionMessage* message;
        VlmString             trace;
    };

    typedef bool (*ActionDecoder)(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode);

    struct ActionDecoderEntry
    {
        const char*   name;
        ActionDecoder decode;
    };

#include "PluginActionsDecoders.h"

    // The decoder of an action, or 0 for a name that no action has
    const ActionDecoderEntry* FindDecoder(const VlmChar* name)
    {
        size_t low  = 0;
        size_t high = sizeof(actionDecoders) / sizeof(actionDecoders[0]);
        while (low < high)
        {
            const size_t middle     = low + (high - low) / 2;
            const int    comparison = CompareName(name, actionDecoders[middle].name);
            if (comparison == 0)
                return &actionDecoders[middle];
            if (comparison > 0)
                low = middle + 1;
            else
                high = middle;
        }
        return 0;
    }
}

PluginContinueMode PluginActionsDispatcher::DecodeAndDispatch(IPluginActionMessage* message)
{
    if (message == 0)
        return OnUnregisteredMessage(message);

    IPluginActionMessage* previousMessage = currentMessage;
    currentMessage  = message;
    unhandledAction = false;

    const VlmChar* name = 0;
    if (message->GetActionName(&name) != S_OK || name == 0)
        name = 0;
    ActionArguments arguments(message);
    VlmString       handlerName;
    AppendAscii(handlerName, arguments.IsHooked() ? "OnHook" : "On");
    if (name != 0)
        handlerName += name;

    const ActionDecoderEntry* decoder = name != 0 ? FindDecoder(name) : 0;
    PluginContinueMode        mode    = pcmContinueProcessingCurrentActionType;
    PluginActionOutcome       outcome;
    if (decoder == 0 || !decoder->decode(*this, arguments, mode))
    {
        outcome = paoNotDecoded;
        mode    = OnUnregisteredMessage(message);
    }
    else if (unhandledAction)
        outcome = paoNotHandled;
    else
        outcome = mode == pcmStopProcessingCurrentActionType ? paoHandledStop : paoHandledContinue;

    message->AcknowledgeAction(handlerName.c_str(), arguments.Trace().c_str(), outcome);
    currentMessage = previousMessage;
    return mode;
}
}
