// vcl.h stand-in (test use only): the C++Builder keywords and the VCL classes that the generated
// C++Builder settings dialogs use, declared just far enough for g++ -fsyntax-only.
#pragma once

#include <windows.h>

// C++Builder keywords
#define __published public
// try/__finally: a handler that rethrows, followed by the finally block as a plain block; the
// same statements are accepted, which is all a syntax check needs.
#define __finally catch (...) { throw; }

#define USEFORM(fileName, formName)

// The VCL's String types convert into each other; one class stands for them here.
class WideString
{
public:
    WideString() {}
    WideString(const wchar_t*) {}
    BSTR c_bstr() const { return 0; }
    BSTR* operator&() { return 0; }
    friend WideString operator+(const WideString&, const WideString&) { return WideString(); }
};
typedef WideString String;
typedef WideString UnicodeString;
typedef WideString AnsiString;

class TObject
{
public:
    virtual __fastcall ~TObject() {}
};

class TPersistent : public TObject {};

class TComponent : public TPersistent
{
public:
    explicit __fastcall TComponent(TComponent*) {}
};

class TControl : public TComponent
{
public:
    explicit __fastcall TControl(TComponent* owner) : TComponent(owner) {}
    String Caption;
};

class TLabel : public TControl
{
public:
    explicit __fastcall TLabel(TComponent* owner) : TControl(owner) {}
};

class TButton : public TControl
{
public:
    explicit __fastcall TButton(TComponent* owner) : TControl(owner) {}
};

class TEdit : public TControl
{
public:
    explicit __fastcall TEdit(TComponent* owner) : TControl(owner) {}
    String Text;
};

typedef int TModalResult;
const TModalResult mrNone   = 0;
const TModalResult mrOk     = 1;
const TModalResult mrCancel = 2;

class TForm : public TControl
{
public:
    explicit __fastcall TForm(TComponent* owner) : TControl(owner), ParentWindow(0), ModalResult(mrNone), ActiveControl(0) {}
    virtual TModalResult __fastcall ShowModal() { return mrCancel; }
    HWND ParentWindow;
    TModalResult ModalResult;
    TControl* ActiveControl;
};

// SysUtils and Dialogs
inline String IntToStr(int) { return String(); }
inline String FloatToStr(long double) { return String(); }
inline int StrToInt(const String&) { return 0; }
inline long double StrToFloat(const String&) { return 0; }
inline bool TryStrToInt(const String&, int&) { return true; }
inline bool TryStrToFloat(const String&, double&) { return true; }
inline void ShowMessage(const String&) {}

class TApplication
{
public:
    TApplication() : Handle(0) {}
    HWND Handle;
};

extern TApplication* Application;
