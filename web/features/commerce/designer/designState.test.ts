// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { DEMO_SITES } from '../demo/demoSites';
import type { Site } from '../model/Site';
import {
  afterConflict,
  afterSave,
  designReplacePatch,
  designSavePatch,
  discardEdits,
  EMPTY_DESIGN_STATE,
  followSite,
  patchTarget,
  SWITCHED_SITE_NOTICE,
  type DesignState,
} from './designState';
import { siteDesignPatch } from './model/siteDesignPatch';

const [live, draft] = DEMO_SITES as [Site, Site];
const opened = (site: Site) => followSite(EMPTY_DESIGN_STATE, site);
const withLogo = (state: DesignState, logoUrl: string): DesignState => ({ ...state, working: { ...state.working!, logoUrl }, selectedPageId: 'about' });
// The same site after a reload: a new value, maybe with what another window saved.
const reloaded = (site: Site, changes: Partial<Site> = {}): Site => ({ ...site, rowVersion: site.rowVersion + 1, ...changes });

describe('the working copy following the current site', () => {
  it.each([
    {
      name: 'a first site, no notice',
      state: EMPTY_DESIGN_STATE,
      site: live,
      logo: '',
      notice: null,
      selected: null,
    },
    {
      name: 'another site without edits: no notice, its own design',
      state: opened(live),
      site: draft,
      logo: draft.logoUrl ?? '',
      notice: null,
      selected: null,
    },
    {
      name: 'another site with edits: the notice, its own design, no selected page',
      state: withLogo(opened(live), 'https://cdn.example.com/mine.png'),
      site: draft,
      logo: draft.logoUrl ?? '',
      notice: SWITCHED_SITE_NOTICE,
      selected: null,
    },
    {
      name: 'a reload of the same site with edits: the edits stay',
      state: withLogo(opened(live), 'https://cdn.example.com/mine.png'),
      site: reloaded(live, { logoUrl: 'https://cdn.example.com/theirs.png' }),
      logo: 'https://cdn.example.com/mine.png',
      notice: null,
      selected: 'about',
    },
    {
      name: 'a reload of the same site without edits: what was saved elsewhere',
      state: opened(live),
      site: reloaded(live, { logoUrl: 'https://cdn.example.com/theirs.png' }),
      logo: 'https://cdn.example.com/theirs.png',
      notice: null,
      selected: null,
    },
  ])('$name', ({ state, site, logo, notice, selected }) => {
    const next = followSite(state, site);
    expect(next.base).toBe(site);
    expect(next.working?.logoUrl).toBe(logo);
    expect(next.notice?.text ?? null).toBe(notice);
    expect(next.selectedPageId).toBe(selected);
  });

  it('drops the working copy when no site is left, and discarding rebuilds it from the site', () => {
    const edited = withLogo(opened(live), 'https://cdn.example.com/mine.png');
    expect(followSite(edited, null)).toMatchObject({ working: null, base: null });
    const discarded = discardEdits({ ...edited, notice: { tone: 'danger', text: 'Failed.' } }, live);
    expect(discarded).toMatchObject({ base: live, notice: null, working: { logoUrl: live.logoUrl ?? '' } });
  });

  it('switches with edits give the notice once: the next reload of the new site keeps it as it is', () => {
    const switched = followSite(withLogo(opened(live), 'https://cdn.example.com/mine.png'), draft);
    const dismissed = { ...switched, notice: null };
    expect(followSite(dismissed, reloaded(draft)).notice).toBeNull();
  });
});

describe('after a save', () => {
  // A colour typed in capitals is stored as typed and read back in lower case.
  const typedSecondary = (state: DesignState): DesignState => {
    const working = state.working!;
    return { ...state, working: { ...working, theme: { ...working.theme, colors: { ...working.theme.colors, secondary: '#ABC' } } } };
  };
  const answered = (site: Site): Site => ({ ...site, rowVersion: site.rowVersion + 1, theme: { ...site.theme, colors: { secondary: '#ABC' } } });

  it('follows what was stored: nothing is left unsaved, also before the site list has caught up', () => {
    const edited = typedSecondary(opened(live));
    const answer = answered(live);
    expect(siteDesignPatch(edited.working!, answer)).not.toBeNull();
    const saved = afterSave(edited, edited.working!, answer);
    expect(saved.working!.theme.colors.secondary).toBe('#abc');
    // The list read that was already on its way still holds the older version: it neither wins nor counts.
    expect(followSite(saved, live)).toBe(saved);
    expect(patchTarget(saved, live)).toBe(answer);
    expect(siteDesignPatch(saved.working!, patchTarget(saved, live))).toBeNull();
    // Once the list has it, the copy follows that value.
    const reloadedAnswer = { ...answer };
    expect(followSite(saved, reloadedAnswer)).toMatchObject({ base: reloadedAnswer, working: { theme: { colors: { secondary: '#abc' } } } });
    expect(patchTarget(followSite(saved, reloadedAnswer), reloadedAnswer)).toBe(reloadedAnswer);
  });

  it('keeps what was typed while the save ran', () => {
    const edited = typedSecondary(opened(live));
    const typedOn = withLogo(edited, 'https://cdn.example.com/later.png');
    const saved = afterSave(typedOn, edited.working!, answered(live));
    expect(saved.working).toBe(typedOn.working);
    expect(siteDesignPatch(saved.working!, saved.base!)).toMatchObject({ logoUrl: 'https://cdn.example.com/later.png' });
  });
});

describe('a save refused because the site was saved elsewhere', () => {
  const mine = 'https://cdn.example.com/mine.png';
  // Another window saved a new primary colour: the list brings it after the refused save.
  const theirs = reloaded(live, { theme: { ...live.theme, primary: '#aa3300' } });
  const refused = () => followSite(afterConflict(withLogo(opened(live), mine), theirs.rowVersion), theirs);

  it('saves again as of the version the edits began from, so the service refuses it again', () => {
    const state = refused();
    expect(state.working?.logoUrl).toBe(mine);
    expect(designSavePatch(state, theirs)).toMatchObject({ rowVersion: live.rowVersion, logoUrl: mine });
  });

  it('replaces the other version with the whole working design, its colour included, and only once the list holds it', () => {
    const state = refused();
    expect(designReplacePatch(state, live)).toBeNull();
    const patch = designReplacePatch(state, theirs);
    expect(patch).toMatchObject({ rowVersion: theirs.rowVersion, logoUrl: mine });
    expect(patch?.theme).toMatchObject({ primary: live.theme.primary ?? null });
    expect(designReplacePatch(opened(live), live)).toBeNull();
  });

  it('reloading the latest drops the edits and the conflict; a later save starts from the other version', () => {
    const state = discardEdits(refused(), theirs);
    expect(state).toMatchObject({ conflictWith: null, editsFrom: theirs.rowVersion, working: { logoUrl: theirs.logoUrl ?? '' } });
    const edited = withLogo(state, mine);
    expect(designSavePatch(edited, theirs)).toMatchObject({ rowVersion: theirs.rowVersion });
  });

  it('a save that goes through clears the conflict and moves the version on', () => {
    const state = refused();
    const answer = { ...theirs, rowVersion: theirs.rowVersion + 1, logoUrl: mine };
    expect(afterSave(state, state.working!, answer)).toMatchObject({ conflictWith: null, editsFrom: answer.rowVersion });
  });
});
