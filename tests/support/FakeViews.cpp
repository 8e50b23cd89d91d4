/*
 * Stands in for the progress window and the main window, keeping their state in plain fields a
 * test can read or set. Calls on the progress window pass through use(), which opens it on demand,
 * and changes are then logged in order; unload() closes it until the next use. The main window's
 * marks are indexes into its name list, so the two are renewed together.
 */
#include "FakeViews.h"

namespace dravik::test {

const char* lineName(ProgressLine line)
{
    switch (line) {
    case ProgressLine::TotalEntries:
        return "TotalEntries";
    case ProgressLine::lblTotalBytes:
        return "lblTotalBytes";
    case ProgressLine::ErasingData:
        return "ErasingData";
    case ProgressLine::lblBytesProcessed:
        return "lblBytesProcessed";
    case ProgressLine::lblFilesErased:
        return "lblFilesErased";
    case ProgressLine::TotalComplete:
        return "TotalComplete";
    case ProgressLine::Rate:
        return "Rate";
    }
    return "?";
}

void FakeProgressView::use()
{
    // Even a read opens a closed window, so a use after unload() shows up as a second "load".
    if (!loaded) {
        loaded = true;
        ++loads;
        log << QStringLiteral("load");
    }
    // Runs before the caller reads or changes its field. A handler that presses Cancel comes back
    // here through hideCancel(), so it must guard against its own re-entry.
    if (onUse)
        onUse();
}

void FakeProgressView::setCaption(const QString& c)
{
    use();
    caption = c;
    log << QStringLiteral("caption ") + c;
}

QString FakeProgressView::text(ProgressLine line)
{
    use();
    return texts.value(line);
}

void FakeProgressView::setText(ProgressLine line, const QString& t)
{
    use();
    texts[line] = t;
    ++setCount[line];
    if (line == ProgressLine::TotalComplete)
        percentTexts.append(t);
    log << QStringLiteral("text %1=%2").arg(QLatin1String(lineName(line)), t);
}

bool FakeProgressView::isVisible(ProgressLine line)
{
    use();
    return !hidden.contains(line);
}

void FakeProgressView::setVisible(ProgressLine line, bool v)
{
    use();
    if (v)
        hidden.remove(line);
    else
        hidden.insert(line);
    log << QStringLiteral("%1 %2").arg(QLatin1String(v ? "show" : "hide"), QLatin1String(lineName(line)));
}

void FakeProgressView::repaint(ProgressLine line)
{
    use();
    log << QStringLiteral("repaint ") + QLatin1String(lineName(line));
}

int FakeProgressView::trackWidth()
{
    use();
    return track;
}

int FakeProgressView::filledWidth()
{
    use();
    return filled;
}

void FakeProgressView::setFilledWidth(int w)
{
    use();
    filled = w;
    log << QStringLiteral("width %1").arg(w);
}

bool FakeProgressView::flareVisible()
{
    use();
    return flare;
}

void FakeProgressView::setFlareVisible(bool v)
{
    use();
    flare = v;
    log << QLatin1String(v ? "show Image2" : "hide Image2");
}

void FakeProgressView::repaintFlare()
{
    use();
    ++flareRepaints;
    log << QStringLiteral("repaint Image2");
}

bool FakeProgressView::cancelVisible()
{
    use();
    // The exchange takes a pending press exactly once, and the press is carried out before the
    // button is read, so this same check already returns false.
    if (pressPending.exchange(false))
        pressCancel();
    if (beforeCancelCheck)
        beforeCancelCheck();
    return cancel;
}

void FakeProgressView::pressCancel()
{
    // Hidden first, so the handler already finds the button gone.
    hideCancel();
    if (cancelHandler)
        cancelHandler();
}

void FakeProgressView::hideCancel()
{
    use();
    cancel = false;
    log << QStringLiteral("hide btnCancel");
}

void FakeProgressView::unload()
{
    // Does not go through use(), which would open a closed window just to close it. A repeated
    // unload records nothing, and the fields keep their values for the next load.
    if (loaded) {
        log << QStringLiteral("unload");
        unloads.append({flare, cancel, !hidden.contains(ProgressLine::ErasingData),
                        !hidden.contains(ProgressLine::TotalComplete), filled});
    }
    loaded = false;
}

FakeMainWindow::FakeMainWindow(const NativePath& f)
{
    open(f);
}

void FakeMainWindow::open(const NativePath& path)
{
    // Must come before highlighted is cleared: OpenHighlightedFolder() passes that very field as
    // path.
    folder = path.withSlash();
    identity = folderIdOf(folder);
    highlighted = NativePath();
    warningShown = false;
    marked.clear();
    names = listFileNames(folder);
}

void FakeMainWindow::mark(const NativePath& name)
{
    const int i = names.indexOf(name);
    if (i >= 0)
        marked.insert(i);
}

void FakeMainWindow::OpenHighlightedFolder()
{
    // Compared with the slash added, so "/a" counts as the open folder "/a/" and its marks
    // survive.
    if (!highlighted.isEmpty() && highlighted.withSlash() != folder)
        open(highlighted);
}

void FakeMainWindow::OpenParentFolder()
{
    if (folder == "/")
        return;
    open(folder.parent());
}

void FakeMainWindow::MenuFileRefresh_Click()
{
    ++refreshes;
    identity = folderIdOf(folder);
    // Old indexes may mean other files: with a, b, c listed and 1 marked for b, losing a would
    // leave 1 pointing at c. Unlike open(), the warning flag stays.
    marked.clear();
    names = listFileNames(folder);
}

} // namespace dravik::test
