/// The scripted com/zolta/runframe/Runframe: the account, log-in, requests and the native text fields.
#pragma once

#include "desktop/java/ScriptedJava.h"
#include "desktop/java/TextFields.h"

namespace desktop {

class RunframeClass {
public:
    explicit RunframeClass(ScriptedJava& java);

    /// What the class does before the first surface: tells the library the locale and whether there is an account.
    /// Throws Mistake.
    void start();

    TextFields& getTextFields() { return m_textFields; }

private:
    using Arguments = ScriptedJava::Arguments;

    void defineAccountMethods();
    void defineRequestMethods();
    void defineDeviceMethods();

    /// Sends the notice that the reply to `key` stands for. False when it stands for none.
    bool logIn(const std::string& key, const Json::Value& request);
    void postRequest(int action, const std::string& json, std::int64_t target);

    ScriptedJava& m_java;
    TextFields m_textFields;
    Json::Value m_account{Json::objectValue};
    int m_lastActionKey = 0;
};

} // namespace desktop
