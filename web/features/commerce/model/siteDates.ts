/** "Sep 21, 2026" in the viewer's zone. */
export const formatSiteDate = (iso: string): string =>
  new Intl.DateTimeFormat('en-US', { month: 'short', day: 'numeric', year: 'numeric' }).format(new Date(iso));

/** "Sep 21, 9:10 AM" in the viewer's zone. */
export const formatSiteDateTime = (iso: string): string =>
  new Intl.DateTimeFormat('en-US', { month: 'short', day: 'numeric', hour: 'numeric', minute: '2-digit' }).format(new Date(iso));
