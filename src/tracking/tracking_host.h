#pragma once

// What the polling timer needs from the application.
class TrackingHost
{
public:
    virtual ~TrackingHost() = default;

    // Asks who holds the keyboard focus and turns the application active or inactive.
    virtual void updateActivation() = 0;
};
