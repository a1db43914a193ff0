import { isDesktopHost } from '../host/hostBridge';
import { setZoom } from '../host/setZoom';

function applyBrowserZoom(scale: number): void {
  const style = document.documentElement.style;
  if (scale === 1) {
    style.removeProperty('zoom');
    style.removeProperty('--qmh-zoom');
    return;
  }
  style.setProperty('zoom', String(scale));
  style.setProperty('--qmh-zoom', String(scale));
}

/** The host's own zoom when it can, else CSS zoom that full-height rules divide by (`--qmh-zoom`). */
export async function applyScale(scale: number): Promise<void> {
  if (isDesktopHost()) {
    try {
      await setZoom(scale);
      applyBrowserZoom(1);
      return;
    } catch {
      // Native zoom refused or unavailable: the browser-side zoom still works.
    }
  }
  applyBrowserZoom(scale);
}
