import type { SiteStatus } from './Site';

export const SITE_STATUS_TRANSITIONS: Readonly<Record<SiteStatus, readonly SiteStatus[]>> = {
  draft: ['live', 'archived'],
  live: ['paused', 'archived'],
  paused: ['live', 'archived'],
  archived: ['draft'],
};

/** Staying where it is counts as allowed. */
export function canTransitionSite(from: SiteStatus, to: SiteStatus): boolean {
  return from === to || SITE_STATUS_TRANSITIONS[from].includes(to);
}

export type BadgeTone = 'green' | 'amber' | 'blue' | 'violet' | 'red' | 'slate';

export const SITE_STATUS_DISPLAY: Readonly<Record<SiteStatus, { label: string; tone: BadgeTone; hint: string }>> = {
  draft: { label: 'Draft', tone: 'blue', hint: 'Being configured, not public yet.' },
  live: { label: 'Live', tone: 'green', hint: 'Publicly served to shoppers.' },
  paused: { label: 'Paused', tone: 'amber', hint: 'Configuration kept, storefront offline.' },
  archived: { label: 'Archived', tone: 'slate', hint: 'Retired.' },
};

export interface SiteStatusAction {
  label: string;
  target: SiteStatus;
  danger?: boolean;
}

const ARCHIVE: SiteStatusAction = { label: 'Archive', target: 'archived', danger: true };

export const SITE_STATUS_ACTIONS: Readonly<Record<SiteStatus, readonly SiteStatusAction[]>> = {
  draft: [{ label: 'Publish', target: 'live' }, ARCHIVE],
  live: [{ label: 'Pause', target: 'paused' }, ARCHIVE],
  paused: [{ label: 'Resume', target: 'live' }, ARCHIVE],
  archived: [{ label: 'Restore to draft', target: 'draft' }],
};

export const SITE_STATUS_ORDER: Readonly<Record<SiteStatus, number>> = { live: 0, draft: 1, paused: 2, archived: 3 };
