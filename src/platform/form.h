#pragma once
// Windows: the base class every window derives from, and the typed references to the one instance of
// each window (the registry behind them is platform/form_registry.h).

#include <QMainWindow>
#include <QMenu>
#include <QString>
#include <type_traits>
#include <vector>

#include "platform/controls.h"
#include "platform/form_registry.h"

namespace ui {

enum class Border { None, FixedSingle, FixedDialog, Sizable };

struct FormStyle {
    Border border = Border::FixedSingle;
    bool minButton = true;
    bool maxButton = false;
    bool controlBox = true;  // caption buttons at all (the splash has none)
    bool hasCaption = true;
};

enum UnloadMode { FromControlMenu = 0, FromCode = 1 };

// A menu item: a command in a menu, or a top-level command of the menu bar.
class MenuItem : public QObject {
    Q_OBJECT
  public:
    MenuItem(QAction* action, const QString& name);
    Handler Click;
    QAction* action() const { return action_; }
    bool enabled() const { return action_->isEnabled(); }
    void setEnabled(bool on) { action_->setEnabled(on); }
    bool visible() const { return action_->isVisible(); }
    void setVisible(bool on) { action_->setVisible(on); }
    QString caption() const { return action_->text(); }
    void setCaption(const QString& c) { action_->setText(c); }
    // Chooses the item as the user does.
    void trigger() { action_->trigger(); }

  private:
    QAction* action_;
};

class Form : public QMainWindow {
    Q_OBJECT
  public:
    // name: the window's name in the design ("Form0"); clientWidth/Height: design client area in twips.
    Form(const QString& name, const QString& caption, int clientWidth, int clientHeight,
         FormStyle style = {});
    ~Form() override;

    const QString& formName() const { return name_; }
    QWidget* client() const { return client_; }

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }

    // Lifecycle handlers a window overrides.
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
    virtual void Form_Unload(int& /*cancel*/) {}
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}

    // Shows the window modelessly (centred on the screen the first time) and activates it.
    void show();
    void hide();
    // Lets the window system put the shown window on the screen and paints it there now, before the
    // caller goes on with slow work; user input waits meanwhile. Gives up after a fifth of a second.
    void paintNow();
    bool visible() const { return isVisible(); }
    void minimize();
    // Runs the unload handlers; unless one cancels, the window is hidden and destroyed, and the next
    // reference creates a fresh one. Returns whether it was unloaded.
    bool unload(int mode = FromCode);
    bool loaded() const { return loaded_; }
    bool unloading() const { return unloading_; }

    // Enter presses the Default button (unless another button has the focus), Esc the Cancel button,
    // also when they lie outside the visible area.
    void setDefaultButton(CommandButton* b) { default_ = b; }
    void setCancelButton(CommandButton* b) { cancel_ = b; }
    CommandButton* defaultButton() const { return default_; }
    CommandButton* cancelButton() const { return cancel_; }

    void setTopMost(bool on);
    bool topMost() const;

    // Outer window size in twips: the client area plus the frame the design counts with it.
    int widthTw() const;
    int heightTw() const;
    void setWidthTw(int outer);
    void setHeightTw(int outer);
    void setClientSizeTw(int width, int height);

    // Menus. A top-level item with no submenu is a command of its own.
    QMenu* addMenu(const QString& name, const QString& caption);
    MenuItem* addMenuItem(QMenu* menu, const QString& name, const QString& caption,
                          const QKeySequence& shortcut = {});
    MenuItem* addTopMenuItem(const QString& name, const QString& caption);
    MenuItem* menuItem(const QString& name) const;
    // Removes the menu bar with every menu and item, so that a window can build its menus anew (a
    // variant whose menus differ from those of the window it derives from). The old items' handlers no
    // longer run and their pointers are no longer valid; the next menu added makes a fresh menu bar.
    void clearMenus();

    // Called by the registry once after construction.
    void load();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    int frameWidthTw() const;
    int frameHeightTw() const;
    void finishUnload();

    QString name_;
    QWidget* client_;
    FormStyle style_;
    CommandButton* default_ = nullptr;
    CommandButton* cancel_ = nullptr;
    std::vector<MenuItem*> menuItems_;
    bool loaded_ = false;
    bool unloading_ = false;
    bool placed_ = false;
};

}  // namespace ui

// The typed references to a window, through the registry.
namespace forms {

template <class T>
T* find() {
    static_assert(std::is_base_of_v<ui::Form, T>);
    const QString name = QString::fromLatin1(T::kName);
    ui::Form* f = find(name);
    if (!f) return nullptr;
    T* t = dynamic_cast<T*>(f);
    if (!t) detail::wrongClass(name, className<T>(), *f);
    return t;
}

template <class T>
T& get() {
    static_assert(std::is_base_of_v<ui::Form, T>);
    if (T* f = find<T>()) return *f;
    const QString name = QString::fromLatin1(T::kName);
    ui::Form* made = detail::make(name, className<T>());
    T* t = dynamic_cast<T*>(made);
    if (!t) detail::wrongClass(name, className<T>(), *made);
    detail::add(t);
    t->load();
    return *t;
}

}  // namespace forms
