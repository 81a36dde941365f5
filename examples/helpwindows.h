/*
 * Declares one window class per worked-example page. Each derives from vx::WindowClass with itself
 * as the first argument and HelpPage as the second, is final, and adds only a class-name string
 * and a pageTable() override that lists its controls. The kClassName strings are the same names
 * examples::chainOrder() lists, two of them starting with a lower-case h. A rename therefore has
 * to be made in both places, or the chain's lookups by name no longer find the page.
 */
#pragma once
// The fourteen worked-example pages, in the order the pupil walks them. Each
// is its frame plus one table of content (helpwindowN.cpp).
#include "examples/helppage.h"

// Every page class repeats this pattern: a final class, itself passed to vx::WindowClass, over
// HelpPage.
class HelpWindow1 final : public vx::WindowClass<HelpWindow1, HelpPage> {
public:
    // Spelled exactly as the class is; pagechain.cpp compares page names against this spelling
    // letter for letter.
    static constexpr const char* kClassName = "HelpWindow1";
protected:
    // The body is in the page's own helpwindowN.cpp and builds a new list of control definitions
    // on each call.
    std::vector<vx::ControlDef> pageTable() override;
};

class HelpWindow2 final : public vx::WindowClass<HelpWindow2, HelpPage> {
public:
    static constexpr const char* kClassName = "HelpWindow2";
protected:
    std::vector<vx::ControlDef> pageTable() override;
};

class HelpWindow2a final : public vx::WindowClass<HelpWindow2a, HelpPage> {
public:
    static constexpr const char* kClassName = "HelpWindow2a";
protected:
    std::vector<vx::ControlDef> pageTable() override;
};

// Lower-case h here and in helpWindow3, matching the strings in the page chain.
class helpWindow2b final : public vx::WindowClass<helpWindow2b, HelpPage> {
public:
    static constexpr const char* kClassName = "helpWindow2b";
protected:
    std::vector<vx::ControlDef> pageTable() override;
};

class helpWindow3 final : public vx::WindowClass<helpWindow3, HelpPage> {
public:
    static constexpr const char* kClassName = "helpWindow3";
protected:
    std::vector<vx::ControlDef> pageTable() override;
};

class HelpWindow4 final : public vx::WindowClass<HelpWindow4, HelpPage> {
public:
    static constexpr const char* kClassName = "HelpWindow4";
protected:
    std::vector<vx::ControlDef> pageTable() override;
};

class HelpWindow5 final : public vx::WindowClass<HelpWindow5, HelpPage> {
public:
    static constexpr const char* kClassName = "HelpWindow5";
protected:
    std::vector<vx::ControlDef> pageTable() override;
};

class HelpWindow6 final : public vx::WindowClass<HelpWindow6, HelpPage> {
public:
    static constexpr const char* kClassName = "HelpWindow6";
protected:
    std::vector<vx::ControlDef> pageTable() override;
};

class HelpWindow7 final : public vx::WindowClass<HelpWindow7, HelpPage> {
public:
    static constexpr const char* kClassName = "HelpWindow7";
protected:
    std::vector<vx::ControlDef> pageTable() override;
};

class HelpWindow8 final : public vx::WindowClass<HelpWindow8, HelpPage> {
public:
    static constexpr const char* kClassName = "HelpWindow8";
protected:
    std::vector<vx::ControlDef> pageTable() override;
};

class HelpWindow8a final : public vx::WindowClass<HelpWindow8a, HelpPage> {
public:
    static constexpr const char* kClassName = "HelpWindow8a";
protected:
    std::vector<vx::ControlDef> pageTable() override;
};

class HelpWindow9 final : public vx::WindowClass<HelpWindow9, HelpPage> {
public:
    static constexpr const char* kClassName = "HelpWindow9";
protected:
    std::vector<vx::ControlDef> pageTable() override;
};

class HelpWindow10 final : public vx::WindowClass<HelpWindow10, HelpPage> {
public:
    static constexpr const char* kClassName = "HelpWindow10";
protected:
    std::vector<vx::ControlDef> pageTable() override;
};

class HelpWindow11 final : public vx::WindowClass<HelpWindow11, HelpPage> {
public:
    static constexpr const char* kClassName = "HelpWindow11";
protected:
    std::vector<vx::ControlDef> pageTable() override;
};
