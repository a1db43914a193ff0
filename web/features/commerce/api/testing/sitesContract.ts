// One table for both site services: the local one in Vitest, the REST one against the stand-in.
import { expect } from 'vitest';
import { serviceContract } from '../../../../core/service/testing/serviceContract';
import type { NewSiteInput } from '../../model/Site';
import type { SiteService } from '../SiteService';

export const contractSite = (name: string, slug?: string): NewSiteInput => ({
  name,
  slug,
  templateCode: 'boutique',
  currency: 'EUR',
  locale: 'es-ES',
  timezone: 'Europe/Madrid',
  contactEmail: 'hola@example.com',
  theme: { preset: 'boutique' },
});

export function sitesContract(title: string, fresh: () => Promise<SiteService>): void {
  serviceContract<SiteService>(title, fresh, [
    {
      title: 'a new site is a draft at version 1 with its slug from the name',
      act: async (service) => {
        const site = await service.create(contractSite('Summer Sale 2026'));
        expect(site).toMatchObject({ slug: 'summer-sale-2026', status: 'draft', rowVersion: 1, contactPhone: null });
        expect((await service.list()).map((listed) => listed.id)).toContain(site.id);
      },
      outcome: 'done',
    },
    {
      title: 'two creates of one slug at once: one wins',
      act: async (service) => {
        const outcomes = await Promise.allSettled([service.create(contractSite('Twin', 'twin-shop')), service.create(contractSite('Twin', 'twin-shop'))]);
        expect(outcomes.filter((outcome) => outcome.status === 'fulfilled')).toHaveLength(1);
        const refused = outcomes.find((outcome) => outcome.status === 'rejected') as PromiseRejectedResult;
        expect(refused.reason).toMatchObject({ kind: 'conflict', details: { slug: 'twin-shop' } });
        expect((await service.list()).filter((site) => site.slug === 'twin-shop')).toHaveLength(1);
      },
      outcome: 'done',
    },
    {
      title: 'a stale update is refused and changes nothing',
      act: async (service) => {
        const site = await service.create(contractSite('Stale'));
        await service.update(site.id, { contactPhone: '555-0100', rowVersion: 1 });
        try {
          await service.update(site.id, { name: 'Overwritten', rowVersion: 1 });
        } finally {
          expect((await service.list()).find((listed) => listed.id === site.id)).toMatchObject({ name: 'Stale', rowVersion: 2 });
        }
      },
      outcome: 'conflict',
    },
    {
      title: 'an unchanged update keeps the version and records nothing',
      act: async (service) => {
        const site = await service.create(contractSite('Same'));
        const same = await service.update(site.id, { name: 'Same', currency: 'EUR', rowVersion: 1 });
        expect(same.rowVersion).toBe(1);
        expect(await service.activity(site.id)).toHaveLength(1);
      },
      outcome: 'done',
    },
    {
      title: 'a clone is a draft copy naming its source',
      act: async (service) => {
        const source = await service.create(contractSite('Outlet'));
        const clone = await service.clone(source.id, { name: 'Outlet copy' });
        expect(clone).toMatchObject({ slug: 'outlet-copy', status: 'draft', rowVersion: 1, clonedFromSiteId: source.id, currency: 'EUR', theme: { preset: 'boutique' } });
        expect((await service.activity(clone.id))[0]?.action).toBe('clone');
      },
      outcome: 'done',
    },
    {
      title: 'archived to live is refused',
      act: async (service) => {
        const site = await service.create(contractSite('Retired'));
        await service.transition(site.id, 'archived');
        await service.transition(site.id, 'live');
      },
      outcome: 'conflict',
    },
    {
      title: 'publishing is the first entry of the activity',
      act: async (service) => {
        const site = await service.create(contractSite('Published'));
        const live = await service.transition(site.id, 'live');
        expect(live).toMatchObject({ status: 'live', rowVersion: 2 });
        const activity = await service.activity(site.id);
        expect(activity.map((entry) => entry.action)).toEqual(['status_change', 'create']);
        expect(activity[0]?.changes).toEqual(['draft → live']);
      },
      outcome: 'done',
    },
    {
      title: 'a delete frees the slug',
      act: async (service) => {
        const site = await service.create(contractSite('Freed'));
        await service.remove(site.id);
        expect((await service.list()).some((listed) => listed.id === site.id)).toBe(false);
        expect((await service.create(contractSite('Freed'))).slug).toBe('freed');
      },
      outcome: 'done',
    },
    {
      title: 'a bad slug is refused before anything is stored',
      act: (service) => service.create(contractSite('Bad', 'bad--slug')),
      outcome: 'validation',
    },
    {
      title: 'an unknown site is not found',
      act: (service) => service.update('5eed0000-0000-4000-8000-0000000c5fff', { name: 'Ghost' }),
      outcome: 'not_found',
    },
  ]);
}
