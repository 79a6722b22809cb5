#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

#include <functional>
#include <string>
#include <vector>

// Writes every contact callback its object receives into a shared journal, as
// "<own name> collision <other name>/<other tag>" or "<own name> trigger <other name>/<other tag>",
// then runs an optional reaction.
class ContactLog : public engine::Component {
public:
    explicit ContactLog(std::vector<std::string>& journal) : journal(journal) {}

    std::function<void(engine::Collider2D& other)> onContact;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override {
        Write("collision", collision.collider());
    }

    void OnTriggerEnter2D(engine::Collider2D& other) override { Write("trigger", other); }

private:
    void Write(const char* kind, engine::Collider2D& other) {
        journal.push_back(gameObject().name + " " + kind + " " + other.gameObject().name + "/" +
                          other.gameObject().tag);
        if (onContact) {
            onContact(other);
        }
    }

    std::vector<std::string>& journal;
};
