// afxwin.h stand-in (test use only): the MFC classes and functions that the generated Visual C++
// settings dialogs use, declared just far enough for g++ -fsyntax-only.
#pragma once

#include <windows.h>

typedef unsigned int UINT;
typedef long INT_PTR;

#define IDOK     1
#define IDCANCEL 2

class CString
{
public:
    CString() {}
    CString(const wchar_t*) {}
    operator const wchar_t*() const { return L""; }
    void Format(const wchar_t*, ...) {}
};

class CWnd
{
public:
    virtual ~CWnd() {}
    static CWnd* FromHandle(HWND) { return 0; }
    void SetWindowText(const wchar_t*) {}
    void SetDlgItemText(int, const wchar_t*) {}
    int GetDlgItemText(int, CString&) const { return 0; }
    CWnd* GetDlgItem(int) const { return 0; }
    int MessageBox(const wchar_t*, const wchar_t* = 0, UINT = MB_OK) { return IDOK; }
};

class CDialog : public CWnd
{
public:
    explicit CDialog(UINT, CWnd* = 0) {}
    virtual BOOL OnInitDialog() { return TRUE; }
    virtual void OnOK() {}
    virtual void OnCancel() {}
    virtual INT_PTR DoModal() { return IDCANCEL; }
    void GotoDlgCtrl(CWnd*) {}
};

class CWinApp
{
public:
    virtual ~CWinApp() {}
    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
};

struct AFX_MODULE_STATE;
inline AFX_MODULE_STATE* AfxGetStaticModuleState() { return 0; }
#define AFX_MANAGE_STATE(state) (void)(state)
