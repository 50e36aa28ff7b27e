/*
 * Two adapters give the print window and the information windows what they need from the main
 * window: the print host supplies the drawing, its recorded size and a proposed PDF path, the info
 * host the language, web addresses, page opening and a missing-address message. Each keeps a
 * reference to a TForm1 that must outlive it.
 */
#pragma once
// The main window as the print window and the information windows see it.

#include "U_About/info_window_host.h"
#include "U_printpreview/print_window.h"

class TForm1;

class MainWindowPrintHost : public PrintWindowHost {
  public:
    explicit MainWindowPrintHost(TForm1& main) : main_(main) {}

    const ink::Raster& drawing() const override;
    QSize recordedDrawingSize() const override;
    QString proposedPdfPath() const override;

  private:
    TForm1& main_;
};

class MainWindowInfoHost : public InfoWindowHost {
  public:
    explicit MainWindowInfoHost(TForm1& main) : main_(main) {}

    std::string languageName() const override;
    const ink::WebAddresses& webAddresses() const override;
    void openWebPage(const QString& address) override;
    void addressNotSet(const QString& what) override;

  private:
    TForm1& main_;
};
