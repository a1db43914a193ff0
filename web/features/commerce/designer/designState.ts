import type { Site, SitePatch } from '../model/Site';
import type { Notice } from '../kit/CommerceNotice';
import type { EditableDesign } from './model/editableDesign';
import { siteDesignPatch } from './model/siteDesignPatch';
import { toEditableDesign } from './model/toEditableDesign';

/** The designer's working copy and what it was last built from. */
export interface DesignState {
  working: EditableDesign | null;
  base: Site | null;
  /**
   * The row version the working copy's edits began from. A reload that keeps the edits keeps it too, so a save
   * over a design saved elsewhere meanwhile is refused rather than writing over it.
   */
  editsFrom: number | null;
  /** The version another save left, once a save was refused for it; the designer then offers reload or replace. */
  conflictWith: number | null;
  selectedPageId: string | null;
  notice: Notice | null;
}

export const SWITCHED_SITE_NOTICE = 'Switched site; the unsaved design changes of the previous site were discarded.';

export const EMPTY_DESIGN_STATE: DesignState = { working: null, base: null, editsFrom: null, conflictWith: null, selectedPageId: null, notice: null };

const hasEditsAgainst = (working: EditableDesign | null, base: Site | null) => Boolean(working && base && siteDesignPatch(working, base));

/** A clean copy of `site`: nothing edited, so nothing is in conflict. */
const cleanCopyOf = (site: Site) => ({ working: toEditableDesign(site), base: site, editsFrom: site.rowVersion, conflictWith: null });

/**
 * The state once the site list delivers `site`: a clean working copy follows the saved design,
 * one with edits survives reloads of its own site, and another site starts afresh.
 */
export function followSite(state: DesignState, site: Site | null): DesignState {
  if (!site) return { ...state, working: null, base: null, editsFrom: null, conflictWith: null };
  // A list read before the last save answered: the copy already follows a newer version.
  if (state.base?.id === site.id && site.rowVersion < state.base.rowVersion) return state;
  const edited = hasEditsAgainst(state.working, state.base);
  if (!state.base || state.base.id !== site.id) {
    return {
      ...cleanCopyOf(site),
      selectedPageId: null,
      notice: edited ? { tone: 'info', text: SWITCHED_SITE_NOTICE } : state.notice,
    };
  }
  return edited ? { ...state, base: site } : { ...state, ...cleanCopyOf(site) };
}

/**
 * A save of `saved` answered with `site`: the copy follows the stored design from here, as the designer reads it
 * (a colour typed in capitals reads back in lower case), unless it was edited while the save ran.
 */
export function afterSave(state: DesignState, saved: EditableDesign, site: Site): DesignState {
  return { ...state, working: state.working === saved ? toEditableDesign(site) : state.working, base: site, editsFrom: site.rowVersion, conflictWith: null };
}

/** A save refused because the site was saved elsewhere at `currentVersion`: the edits stay, and so does their version. */
export function afterConflict(state: DesignState, currentVersion: number): DesignState {
  return { ...state, conflictWith: currentVersion, notice: null };
}

/** The site a patch is computed against: the last save's answer until the site list has caught up with it. */
export function patchTarget(state: DesignState, site: Site): Site {
  return state.base?.id === site.id && state.base.rowVersion > site.rowVersion ? state.base : site;
}

/** The update that saves the working copy: what differs from the site, as of the version the edits began from. */
export function designSavePatch(state: DesignState, site: Site): SitePatch | null {
  const target = patchTarget(state, site);
  const patch = state.working ? siteDesignPatch(state.working, target) : null;
  return patch && { ...patch, rowVersion: state.editsFrom ?? target.rowVersion };
}

/**
 * The update that replaces the version saved elsewhere with the working copy, once the list holds that version;
 * null before (a replace computed against an older copy would keep some of the other design).
 */
export function designReplacePatch(state: DesignState, site: Site): SitePatch | null {
  if (state.conflictWith === null || !state.working || site.rowVersion < state.conflictWith) return null;
  const patch = siteDesignPatch(state.working, site);
  return patch && { ...patch, rowVersion: state.conflictWith };
}

/** Discard: the working copy from the current site again, and no notice. */
export function discardEdits(state: DesignState, site: Site): DesignState {
  return { ...state, ...cleanCopyOf(site), notice: null };
}
