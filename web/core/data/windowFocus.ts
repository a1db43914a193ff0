import { focusManager } from '@tanstack/react-query';

/**
 * Counts the window taking focus back as well as the page becoming visible again: a desktop window behind
 * another stays visible. One listener for the page, whichever session installs it.
 */
export function listenForWindowFocus(): void {
  focusManager.setEventListener((onFocus) => {
    const changed = () => onFocus();
    window.addEventListener('focus', changed);
    window.addEventListener('visibilitychange', changed);
    return () => {
      window.removeEventListener('focus', changed);
      window.removeEventListener('visibilitychange', changed);
    };
  });
}
