// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import type { CrmDeal } from '../model/crmRecords';
import { DEMO_OWNERS } from '../model/demoOwners';
import { demoRecords } from '../model/demoRecords';
import { boardStages, pipelineDeals } from '../pipeline/pipelineFilter';
import { greeting, overviewFigures, stageBarPercent } from './overviewFigures';

vi.hoisted(() => {
  process.env.TZ = 'America/New_York';
});

const NOW = new Date(2026, 2, 20, 11, 0);
const demo = demoRecords(NOW);
const deal = (id: string, stage: CrmDeal['stage'], value: number, close: Date, ownerId = 'sm'): CrmDeal => ({
  ...demo.deals[0],
  id,
  stage,
  value,
  ownerId,
  expectedClose: close.toISOString(),
});

describe('overview figures', () => {
  it('reads the demo data', () => {
    const figures = overviewFigures(demo.deals, demo.activities, DEMO_OWNERS, NOW);
    expect(figures).toMatchObject({ openCount: 9, openValue: 325800, winRate: 75, overdueFollowUps: 2 });
    expect(Math.round(figures.forecast)).toBe(141930);
    expect(figures.closingSoon.map((entry) => entry.id)).toEqual(['DL-3001', 'DL-3011', 'DL-3002', 'DL-3007', 'DL-3003', 'DL-3012']);
    expect(figures.followUps).toHaveLength(6);
    expect(figures.followUps.map((activity) => activity.id).slice(0, 2)).toEqual(['AC-4007', 'AC-4003']);
  });

  it.each<[string, CrmDeal[], number, number, number]>([
    ['no closed deal', [deal('a', 'Proposal', 100, NOW)], 0, 0, 0],
    ['a deal won last month', [deal('a', 'Won', 500, new Date(2026, 1, 27)), deal('b', 'Lost', 100, NOW)], 50, 0, 0],
    ['a deal won this month', [deal('a', 'Won', 500, new Date(2026, 2, 2))], 100, 1, 500],
  ])('with %s: win rate %i %%, %i won this month for %i', (_, deals, winRate, count, value) => {
    const figures = overviewFigures(deals, [], DEMO_OWNERS, NOW);
    expect([figures.winRate, figures.wonThisMonthCount, figures.wonThisMonthValue]).toEqual([winRate, count, value]);
    expect(figures.leaderboard[0].won).toBe(value);
  });

  it('lists an open deal 40 days past among those closing, at most six, earliest first', () => {
    const deals = [deal('late', 'New', 1, new Date(2026, 1, 8)), ...Array.from({ length: 7 }, (_, i) => deal(`d${i}`, 'Proposal', 1, new Date(2026, 2, 21 + i)))];
    deals.push(deal('far', 'Proposal', 1, new Date(2026, 3, 25)), deal('won', 'Won', 1, new Date(2026, 2, 21)));
    expect(overviewFigures(deals, [], DEMO_OWNERS, NOW).closingSoon.map((entry) => entry.id)).toEqual(['late', 'd0', 'd1', 'd2', 'd3', 'd4']);
  });

  it('ranks the leaderboard by sum, ties in owner order, capping progress at 100 %', () => {
    const deals = [deal('a', 'Won', 50000, NOW, 'sd'), deal('b', 'Won', 10000, NOW, 'eb'), deal('c', 'Won', 10000, NOW, 'ea')];
    expect(overviewFigures(deals, [], DEMO_OWNERS, NOW).leaderboard.map(({ owner, won, percent }) => [owner.id, won, percent])).toEqual([
      ['sd', 50000, 100],
      ['ea', 10000, 25],
      ['eb', 10000, 29],
      ['sm', 0, 0],
    ]);
  });

  it.each<[number, number, number]>([
    [0, 1, 4],
    [1000, 100000, 4],
    [50000, 100000, 50],
    [100000, 100000, 100],
  ])('a stage of %i against %i draws %i %%', (value, scale, percent) => {
    expect(stageBarPercent(value, scale)).toBe(percent);
  });

  it.each<[number, string]>([
    [0, 'Good morning'],
    [11, 'Good morning'],
    [12, 'Good afternoon'],
    [17, 'Good afternoon'],
    [18, 'Good evening'],
  ])('at %i h greets %s', (hour, text) => {
    expect(greeting(new Date(2026, 2, 20, hour, 30))).toBe(text);
  });
});

describe('pipeline filter', () => {
  const company = (id: string) => demo.companies.find((entry) => entry.id === id);
  it.each<[string, string, string, string[]]>([
    ['a company name', 'brightline', 'all', ['DL-3001', 'DL-3009']],
    ['a title in capitals', 'SUPPLY', 'all', ['DL-3001', 'DL-3013']],
    ['two leading blanks, not trimmed', '  tire', 'all', []],
    ['an owner', '', 'sd', ['DL-3007', 'DL-3008']],
    ['a search and an owner', 'tire', 'sm', ['DL-3001']],
  ])('by %s', (_, search, ownerId, ids) => {
    expect(pipelineDeals(demo.deals, company, { search, ownerId }).map((entry) => entry.id)).toEqual(ids);
  });

  it.each([
    ['Open + Won', ['New', 'Qualified', 'Proposal', 'Negotiation', 'Won']],
    ['Open only', ['New', 'Qualified', 'Proposal', 'Negotiation']],
    ['All stages', ['New', 'Qualified', 'Proposal', 'Negotiation', 'Won', 'Lost']],
  ] as const)('%s shows the columns %j', (filter, stages) => {
    expect(boardStages(filter)).toEqual(stages);
  });
});
