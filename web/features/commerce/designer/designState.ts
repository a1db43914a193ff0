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
  // A list read before the last save answered: the copy already follows a newer version.
  if (state.base?.id === site.id && site.rowVersion < state.base.rowVersion) return state;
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

/**
 * A save of `saved` answered with `site`: the copy follows the stored design from here, as the designer reads it
 * (a colour typed in capitals reads back in lower case), unless it was edited while the save ran.
 */
export function afterSave(state: DesignState, saved: EditableDesign, site: Site): DesignState {
  return { ...state, working: state.working === saved ? toEditableDesign(site) : state.working, base: site };
}

/** The site a patch is computed against: the last save's answer until the site list has caught up with it. */
export function patchTarget(state: DesignState, site: Site): Site {
  return state.base?.id === site.id && state.base.rowVersion > site.rowVersion ? state.base : site;
}

/** Discard: the working copy from the current site again, and no notice. */
export function discardEdits(state: DesignState, site: Site): DesignState {
  return { ...state, working: toEditableDesign(site), base: site, notice: null };
}
