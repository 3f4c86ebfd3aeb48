/*
 * Plays by rolling dice: each move picks one action, waits up to 0.7 and then checks that the game
 * still responds. The dice are the session's own, so adding, dropping or reordering a roll changes
 * what a given seed plays. Only an accepted tap or a return from an absence resets the time that
 * the check measures; drags and keys do not.
 */
#include "tests/support/play/Monkey.h"

#include "desktop/Mistake.h"
#include "platform/controls/Control.h"
#include "platform/controls/TableView.h"
#include "platform/scene/Director.h"
#include "tests/support/play/Screen.h"
#include "tests/support/play/Session.h"

namespace test::playing {
namespace {

using engine::Node;
using engine::Point;

constexpr double kLongestDeafness = 60;
constexpr int kLongestLateness = 40;

class Monkey {
public:
    explicit Monkey(Session& session) : m_session(session), m_dice(session.getDice()) {}

    void move() {
        // The bounds are cumulative: 72 in 100 moves tap something live, 13 tap anywhere, 8 drag,
        // 2 press Back, 2 wait, 2 go away and 1 loses the context.
        const int roll = m_dice.below(100);
        if (roll < 85) {
            tap(roll < 72 ? somethingLive() : anywhere());
        } else if (roll < 93) {
            const Point from = somethingLive();
            m_session.drag(from, anywhere(), m_dice.oneIn(2));
        } else if (roll < 95) {
            zolta::renderer::keyPressed(zolta::renderer::Key::Back);
        } else if (roll < 97) {
            m_session.wait(m_dice.below(8));
        } else if (roll < 99) {
            constexpr double kLongEnoughForALogIn = 3e6;
            m_session.goAway(m_dice.oneIn(10) ? kLongEnoughForALogIn : m_dice.below(600));
            // Time spent away must not count as deafness, or a long absence would fail the check
            // below by itself.
            m_lastAccepted = m_session.getTime();
        } else {
            m_session.loseContext();
        }
        // Some moves follow each other faster than the game can answer.
        m_session.wait(m_dice.oneIn(3) ? 0 : 0.1 * m_dice.below(8));
        if (m_session.getTime() - m_lastAccepted > kLongestDeafness) {
            throw desktop::Mistake("the game has taken no touch for a minute");
        }
    }

private:
    void tap(Point place) {
        if (m_session.tap(place)) {
            m_lastAccepted = m_session.getTime();
        }
    }

    Point anywhere() {
        const engine::Size size = engine::director().getWindowSize();
        const auto x = static_cast<float>(m_dice.below(static_cast<int>(size.width)));
        return {x, static_cast<float>(m_dice.below(static_cast<int>(size.height)))};
    }

    /// A control or a cell. Those that leave a screen count less, so that the monkey gets deep into the game.
    Point somethingLive() {
        std::vector<Point> places;
        const auto consider = [&](const Node& node) {
            const bool isTarget =
                dynamic_cast<const engine::Control*>(&node) || dynamic_cast<const engine::TableCell*>(&node);
            const bool leaves = getCallbackName(node) == "onBackClick" || getCallbackName(node) == "onCloseClick";
            // `isEnabled` gives nothing for a cell outside controls and menu items, and such a
            // cell counts as enabled. The die is rolled last, and only for nodes that leave.
            if (isTarget && node.isRunning() && node.isShown() && isEnabled(node).value_or(true) &&
                (!leaves || m_dice.oneIn(2))) {
                if (const auto place = findTouchPoint(node)) {
                    places.push_back(*place);
                }
            }
        };
        if (const Node* scene = engine::director().getRunningScene()) {
            forEachDescendant(*scene, consider);
        }
        // With nothing live to touch, as when no scene is running, the monkey still makes a move.
        return places.empty() ? anywhere() : m_dice.pick(places);
    }

    Session& m_session;
    Dice& m_dice;
    // Initialised from `m_session`, which therefore has to be declared before it.
    double m_lastAccepted = m_session.getTime();
};

} // namespace

void playAtRandom(Session& session, int moves) {
    session.getShownClasses().stop();
    session.setLongestLateness(kLongestLateness);
    for (Monkey monkey(session); moves > 0; --moves) {
        monkey.move();
    }
    // Replies are prompt again for whatever the session does after the random moves.
    session.setLongestLateness(0);
}

} // namespace test::playing
