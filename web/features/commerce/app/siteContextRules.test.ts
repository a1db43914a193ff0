import { beforeEach, describe, expect, it } from 'vitest';
import { z } from 'zod';
import { DEMO_SITES } from '../demo/demoSites';
import type { Site, SiteStatus } from '../model/Site';
import { mergeSeedsById } from './mergeSeedsById';
import { currentSiteOf } from './pickDefaultSite';

const site = (id: string, status: SiteStatus): Site => ({ ...DEMO_SITES[0]!, id, status });

describe('the current site', () => {
  it.each([
    ['the stored one while it is active', [site('a', 'draft'), site('b', 'live')], 'a', 'a'],
    ['the first live one when the stored one was archived', [site('a', 'archived'), site('b', 'draft'), site('c', 'live')], 'a', 'c'],
    ['the first live one when none is stored', [site('a', 'draft'), site('b', 'live')], null, 'b'],
    ['the first active one without live sites', [site('a', 'archived'), site('b', 'paused')], 'gone', 'b'],
    ['the first of only archived sites', [site('a', 'archived'), site('b', 'archived')], 'b', 'a'],
  ])('%s', (_title, sites, stored, expected) => {
    expect(currentSiteOf(sites, stored)?.id).toBe(expected);
  });

  it('none without sites', () => {
    expect(currentSiteOf([], 'a')).toBeUndefined();
  });
});

describe('mergeSeedsById', () => {
  const seeds = [
    { id: 'a', title: 'A' },
    { id: 'b', title: 'B' },
    { id: 'c', title: 'C' },
  ];
  const record = z.object({ id: z.string(), title: z.string() });
  beforeEach(() => window.localStorage.clear());

  it.each([
    ['nothing saved', undefined, seeds],
    ['unreadable', '{oops', seeds],
    ['not a list', '{"id":"a"}', seeds],
    [
      'one changed seed and one new record',
      JSON.stringify([{ id: 'n', title: 'New' }, { id: 'b', title: 'B changed' }]),
      [{ id: 'a', title: 'A' }, { id: 'b', title: 'B changed' }, { id: 'c', title: 'C' }, { id: 'n', title: 'New' }],
    ],
    ['entries without an id are dropped', JSON.stringify([null, 3, { title: 'x' }, { id: 'm', title: 'M' }]), [...seeds, { id: 'm', title: 'M' }]],
  ])('%s', (_title, stored, expected) => {
    if (stored !== undefined) window.localStorage.setItem('qmh_commerce_products', stored);
    expect(mergeSeedsById('qmh_commerce_products', seeds, record)).toEqual(expected);
  });
});
