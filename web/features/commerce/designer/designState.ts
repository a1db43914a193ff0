import type { Site } from '../model/Site';
import type { Notice } from '../kit/CommerceNotice';
import type { EditableDesign } from './model/editableDesign';
import { siteDesignPatch } from './model/siteDesignPatch';
import { toEditableDesign } from './model/toEditableDesign';

/** The designer's working copy and what it was last built from. */
export interface DesignState {
  working: EditableDesign | null;
  base: Site | null;
  selectedPageId: string | null;
  notice: Notice | null;
}

export const SWITCHED_SITE_NOTICE = 'Switched site; the unsaved design changes of the previous site were discarded.';

export const EMPTY_DESIGN_STATE: DesignState = { working: null, base: null, selectedPageId: null, notice: null };

const hasEditsAgainst = (working: EditableDesign | null, base: Site | null) => Boolean(working && base && siteDesignPatch(working, base));

/**
 * The state once the site list delivers `site`: a clean working copy follows the saved design,
 * one with edits survives reloads of its own site, and another site starts afresh.
 */
export function followSite(state: DesignState, site: Site | null): DesignState {
  if (!site) return { ...state, working: null, base: null };
  const edited = hasEditsAgainst(state.working, state.base);
  if (!state.base || state.base.id !== site.id) {
    return {
      working: toEditableDesign(site),
      base: site,
      selectedPageId: null,
      notice: edited ? { tone: 'info', text: SWITCHED_SITE_NOTICE } : state.notice,
    };
  }
  return { ...state, working: edited ? state.working : toEditableDesign(site), base: site };
}

/** Discard: the working copy from the current site again, and no notice. */
export function discardEdits(state: DesignState, site: Site): DesignState {
  return { ...state, working: toEditableDesign(site), base: site, notice: null };
}
