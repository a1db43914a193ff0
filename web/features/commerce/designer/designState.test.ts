import { describe, expect, it } from 'vitest';
import { DEMO_SITES } from '../demo/demoSites';
import type { Site } from '../model/Site';
import { discardEdits, EMPTY_DESIGN_STATE, followSite, SWITCHED_SITE_NOTICE, type DesignState } from './designState';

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
