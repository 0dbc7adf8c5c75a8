/*
 * Pins down how vt::Event keeps and calls its listeners: in the order added, removed by object
 * plus member function or by the id that Add returns, and with changes made during a firing held
 * over to the next one. Plain listeners append to a shared log, so the order of calls can be
 * compared as a list of strings. The last test listens with a component and destroys it.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"

namespace {
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    // OnFireRemoveSelf and OnFireAddOther dereference this, so it must be set before either is
    // fired. The first test may leave it null because it removes OnFireAddOther again before
    // Invoke.
    vt::Event<>* event = nullptr;
    void OnFire() { log->push_back(name); }
    void OnFireRemoveSelf() {
        log->push_back(name);
        event->Remove(this, &Listener::OnFireRemoveSelf);
    }
    void OnFireAddOther() {
        log->push_back(name);
        event->Add(this, &Listener::OnFire);
    }
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
};

struct ListeningComponent : vt::Behaviour<ListeningComponent> {
    int calls = 0;
    void OnFire() { ++calls; }
};
}  // namespace

TEST(Events, AddAndRemoveByObjectAndMemberFunction) {
    std::vector<std::string> log;
    vt::Event<> e;
    Listener a{&log, "a"}, b{&log, "b"};
    e.Add(&a, &Listener::OnFire);
    e.Add(&b, &Listener::OnFire);
    e.Add(&a, &Listener::OnFireAddOther);  // same object, another function: a different listener
    e.Remove(&a, &Listener::OnFireAddOther);
    e.Remove(&b, &Listener::OnFireRemoveSelf);  // never added: nothing happens
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    e.Remove(&a, &Listener::OnFire);
    log.clear();
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST(Events, ChangesWhileFiringApplyFromTheNextFiring) {
    std::vector<std::string> log;
    vt::Event<> e;
    Listener a{&log, "a", &e}, b{&log, "b", &e}, c{&log, "c", &e};
    e.Add(&a, &Listener::OnFireRemoveSelf);
    e.Add(&b, &Listener::OnFireAddOther);
    e.Add(&c, &Listener::OnFire);
    e.Invoke();  // a removes itself, b adds a listener: this firing still sees a, b, c only
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    log.clear();
    e.Invoke();  // b adds itself again each time
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "b"}));
    // After the first firing the list holds b's OnFireAddOther, c's OnFire and b's OnFire. The
    // second adds b's OnFire once more, and the repeated pair is kept as a fourth entry.
    EXPECT_EQ(e.Count(), 4);
}

TEST(Events, TypedEventsAndCallableListeners) {
    std::vector<std::string> log;
    vt::Event<int> e;
    Listener a{&log, "a"};
    e.Add(&a, &Listener::OnValue);
    uint64_t id = e.Add([&](int v) { log.push_back("fn" + std::to_string(v)); });
    e.Invoke(3);
    // A lambda has no object and member function to match, so the id is what identifies it.
    e.Remove(id);
    e.Invoke(4);
    EXPECT_EQ(log, (std::vector<std::string>{"a3", "fn3", "a4"}));
}

TEST(Events, DestroyedComponentListenersAreSkipped) {
    vt::Engine engine;
    vt::Event<> e;
    auto* go = engine.scene().CreateGameObject("L");
    auto* l = go->AddComponent<ListeningComponent>();
    e.Add(l, &ListeningComponent::OnFire);
    e.Invoke();
    EXPECT_EQ(l->calls, 1);
    // Nothing calls Remove here: the event has to notice by itself that the listener is gone.
    // After the step l dangles, so its count can't be read again and reaching the end is the
    // check.
    vt::Destroy(go);
    engine.Step(0.02f);
    e.Invoke();  // the listener is gone; calling it would touch freed memory
    SUCCEED();
}
