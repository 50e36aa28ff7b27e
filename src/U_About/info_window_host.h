#pragma once
// The main window as the information windows (about box, credits, donation) see it.

#include <QString>
#include <string>

#include "U_Main/settings/web_addresses.h"

class InfoWindowHost {
  public:
    virtual ~InfoWindowHost() = default;
    virtual std::string languageName() const = 0;
    virtual const ink::WebAddresses& webAddresses() const = 0;
    // Opens the page in the desktop's browser, or says that no browser could.
    virtual void openWebPage(const QString& address) = 0;
    // Says that `what` (for example "donation account") is not set, and where to set it.
    virtual void addressNotSet(const QString& what) = 0;
};
