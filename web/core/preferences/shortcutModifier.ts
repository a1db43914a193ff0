/** "⌘" on Apple systems, "Ctrl" elsewhere, as the shortcut hint shows it. */
export function shortcutModifier(): string {
  const platform = navigator.platform || navigator.userAgent || '';
  return /Mac|iPhone|iPad/.test(platform) ? '⌘' : 'Ctrl';
}
