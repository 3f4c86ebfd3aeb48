/*
 * Checks the form that changes a password and the generated password used for naming an account.
 * The form judges its three fields first and sends the request when all pass; the server's answer
 * then decides whether it stays for another try or closes.
 */
#include "game/account/forms/ZChangeUserInfoWindow.h"
#include "tests/support/GameFixture.h"

using namespace game;

namespace {

using AccountForms = test::GameTest;

TEST_F(AccountForms, MarksEachFieldAndSendsOnlyWhenAllPass) {
    logIn();
    present<ZChangeUserScretWindow>();
    // The first round fails on an old password of 5 characters and a repeat that differs. The
    // second fails on a new one of 17 characters, while its repeat passes because it matches. In
    // the third the fields pass and the server refuses the old password. Retyping that field alone
    // is then enough, so the form keeps the other two.
    play(R"(until ZChangeUserScretWindow
            expect hidden m_pSelect#0
            type m_pEdit#0 abcde
            type m_pEdit#1 newpass1
            type m_pEdit#2 newpass2
            tap m_pBtnOk
            expect picture m_pSelect#0 base_select3.png
            expect picture m_pSelect#1 base_select2.png
            expect picture m_pSelect#2 base_select3.png
            expect unsent 666002
            type m_pEdit#0 oldpass1
            type m_pEdit#1 a-password-of-17c
            type m_pEdit#2 a-password-of-17c
            tap m_pBtnOk
            expect picture m_pSelect#0 base_select2.png
            expect picture m_pSelect#1 base_select3.png
            expect picture m_pSelect#2 base_select2.png
            expect unsent 666002

            type m_pEdit#0 wrong-one
            type m_pEdit#1 newpass1
            type m_pEdit#2 newpass1
            tap m_pBtnOk
            expect sent 666002 exactly {"OldPassword": "wrong-one", "NewPassword": "newpass1",
                                        "AuthKey": "sample-auth-key"}
            until ZMessageBox
            expect text m_pLabelMessage "Wrong password."
            tap onOkClick
            until ZChangeUserScretWindow
            type m_pEdit#0 oldpass1
            tap m_pBtnOk
            until ZMessageBox
            expect text m_pLabelMessage "Your password is changed."
            tap onOkClick)");
    EXPECT_NE(ZWindow::current()->getClass(), "ZChangeUserScretWindow");
}

TEST_F(AccountForms, NamingTheAccountSendsTheSameTenDigitsEveryTime) {
    logIn();
    const std::string password = ZChangeUserInfoWindow::accountPassword();
    EXPECT_EQ(password.size(), 10U);
    EXPECT_TRUE(std::ranges::all_of(password, [](char c) { return c >= '0' && c <= '9'; }));
    // The password is asked for twice because it must not change between calls: ten digits, and
    // the same ones each time.
    EXPECT_EQ(ZChangeUserInfoWindow::accountPassword(), password);
}

} // namespace
