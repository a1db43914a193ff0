/** "Mar 2, 3:04 PM" in the locale; a text that is no valid date gives "". */
export function formatLauncherTime(iso: string, locale: string): string {
  const date = new Date(iso);
  if (Number.isNaN(date.getTime())) return '';
  return date.toLocaleString(locale, { month: 'short', day: 'numeric', hour: 'numeric', minute: '2-digit' });
}
