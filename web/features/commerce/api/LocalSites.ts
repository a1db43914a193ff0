import { LocalCollection } from '../../../core/service/LocalCollection';
import { storageSlot, type CollectionSlot } from '../../../core/service/CollectionSlot';
import { DEMO_SITE_ACTIVITY, DEMO_SITES } from '../demo/demoSites';
import type { Site, SiteActivityEntry, SiteEditableField } from '../model/Site';
import { SITE_EDITABLE_FIELDS } from '../model/Site';
import { SiteServiceError } from '../model/SiteServiceError';
import { describeValueChange } from '../model/siteChangeText';
import { slugifySiteName, validateSiteSlug } from '../model/siteSlug';
import { canTransitionSite } from '../model/siteStatus';
import { findSiteTemplate, templateName } from '../model/siteTemplates';
import { COMMERCE_KEYS } from './commerceKeys';
import type { LocalDelay } from '../../../core/service/localDelay';
import { localId } from './localId';
import type { SiteLookup } from './LocalSiteCatalog';
import type { SiteService } from './SiteService';

export const SITE_FIELD_LABELS: Readonly<Record<SiteEditableField, string>> = {
  name: 'Name',
  slug: 'Slug',
  logoUrl: 'Logo',
  currency: 'Currency',
  locale: 'Locale',
  timezone: 'Timezone',
  contactEmail: 'Contact email',
  contactPhone: 'Contact phone',
  contactAddress: 'Contact address',
  legalPages: 'Legal pages',
  theme: 'Theme',
  catalogConfig: 'Catalog config',
  stockRules: 'Stock display',
  pages: 'Pages',
  navigation: 'Navigation',
};

/** Who acts in the demo. */
export const DEMO_ADMINISTRATOR = 'Demo Administrator';

export interface LocalSitesOptions {
  sitesSlot?: CollectionSlot;
  activitySlot?: CollectionSlot;
  delay?: LocalDelay;
  now?: () => Date;
}

const copy = <T>(value: T): T => structuredClone(value);

const notFound = (id: string) => new SiteServiceError('not_found', 'Site not found.', { id });

const isRecordList = (value: unknown): boolean => Array.isArray(value) && value.every((entry) => entry !== null && typeof entry === 'object');

/** A stored list that is unreadable counts as missing: the demo data takes its place. */
function readableSlot(slot: CollectionSlot): CollectionSlot {
  return { read: () => (isRecordList(slot.read()) ? slot.read() : undefined), write: (value) => slot.write(value) };
}

/** The demo sites, with the lookup the demo catalogue and collections find a site by. */
export interface LocalSiteService extends SiteService {
  find: SiteLookup;
}

/** The demo site service on the web view's storage. */
export function createLocalSites(options: LocalSitesOptions = {}): LocalSiteService {
  const now = () => (options.now ?? (() => new Date()))().toISOString();
  const sites = new LocalCollection<Site>({
    slot: readableSlot(options.sitesSlot ?? storageSlot(COMMERCE_KEYS.sites)),
    seed: () => copy(DEMO_SITES),
    idOf: (site) => site.id,
    notFound,
    delay: options.delay,
  });
  const activity = new LocalCollection<SiteActivityEntry>({
    slot: readableSlot(options.activitySlot ?? storageSlot(COMMERCE_KEYS.siteActivity)),
    seed: () => copy(DEMO_SITE_ACTIVITY),
    idOf: (entry) => entry.id,
    notFound,
  });
  // Both lists are read at creation, as the service starts from what is stored.
  sites.all();
  activity.all();

  const record = (siteId: string, action: string, changes: string[]) =>
    activity.insert({ id: localId('act'), siteId, action, actor: DEMO_ADMINISTRATOR, at: now(), changes });

  const checkSlug = (slug: string, exceptId?: string) => {
    const problem = validateSiteSlug(slug);
    if (problem) throw new SiteServiceError('validation', problem, { field: 'slug' });
    if (sites.all().some((site) => site.slug === slug && site.id !== exceptId))
      throw new SiteServiceError('conflict', 'A site with this slug already exists in this workspace.', { slug });
  };

  const slugFor = (slug: string | undefined, name: string) => slug?.trim() || slugifySiteName(name);

  return {
    mode: 'demo',
    find: (id) => {
      const site = sites.find(id);
      return site && copy(site);
    },
    async list() {
      await sites.settle(120);
      return copy(sites.all());
    },
    async create(input) {
      await sites.settle(220);
      const slug = slugFor(input.slug, input.name);
      checkSlug(slug);
      const at = now();
      const site: Site = {
        id: localId('site'),
        name: input.name.trim(),
        slug,
        status: 'draft',
        templateCode: input.templateCode,
        logoUrl: input.logoUrl ?? null,
        currency: input.currency,
        locale: input.locale,
        timezone: input.timezone,
        contactEmail: input.contactEmail ?? null,
        contactPhone: input.contactPhone ?? null,
        contactAddress: input.contactAddress ?? null,
        legalPages: input.legalPages ?? {},
        theme: input.theme ?? { ...(findSiteTemplate(input.templateCode)?.theme ?? {}) },
        catalogConfig: input.catalogConfig ?? {},
        stockRules: input.stockRules ?? {},
        pages: input.pages ?? [],
        navigation: input.navigation ?? {},
        clonedFromSiteId: null,
        rowVersion: 1,
        createdAt: at,
        updatedAt: at,
      };
      sites.insert(copy(site));
      record(site.id, 'create', [`Created from template ${templateName(input.templateCode)}`]);
      return copy(site);
    },
    async update(id, patch) {
      await sites.settle(200);
      const stored = sites.get(id);
      if (patch.rowVersion !== undefined && patch.rowVersion !== stored.rowVersion)
        throw new SiteServiceError('conflict', 'This site was modified by someone else. Reload and retry.', {
          expectedVersion: patch.rowVersion,
          currentVersion: stored.rowVersion,
        });
      if (patch.slug !== undefined && patch.slug !== stored.slug) checkSlug(patch.slug, id);
      const next: Record<string, unknown> = { ...stored };
      const changes: string[] = [];
      for (const field of SITE_EDITABLE_FIELDS) {
        const value = patch[field];
        if (value === undefined || JSON.stringify(value) === JSON.stringify(stored[field])) continue;
        changes.push(describeValueChange(SITE_FIELD_LABELS[field], stored[field], value));
        next[field] = copy(value);
      }
      if (changes.length === 0) return copy(stored);
      const saved = { ...(next as unknown as Site), rowVersion: stored.rowVersion + 1, updatedAt: now() };
      sites.save(sites.all().map((site) => (site.id === id ? saved : site)));
      record(id, 'update', changes);
      return copy(saved);
    },
    async clone(id, input) {
      await sites.settle(240);
      const source = sites.get(id);
      const slug = slugFor(input.slug, input.name);
      checkSlug(slug);
      const at = now();
      const site: Site = {
        ...copy(source),
        id: localId('site'),
        name: input.name.trim(),
        slug,
        status: 'draft',
        clonedFromSiteId: source.id,
        rowVersion: 1,
        createdAt: at,
        updatedAt: at,
      };
      sites.insert(copy(site));
      record(site.id, 'clone', [`Cloned from ${source.name}`]);
      return copy(site);
    },
    async transition(id, status) {
      await sites.settle(160);
      const stored = sites.get(id);
      if (stored.status === status) return copy(stored);
      if (!canTransitionSite(stored.status, status))
        throw new SiteServiceError('conflict', 'Illegal site status transition.', { from: stored.status, to: status });
      const saved = sites.replace(id, (site) => ({ ...site, status, rowVersion: site.rowVersion + 1, updatedAt: now() }));
      record(id, 'status_change', [`${stored.status} → ${status}`]);
      return copy(saved);
    },
    async remove(id) {
      await sites.settle(160);
      const removed = sites.remove(id);
      record(id, 'delete', [`Deleted ${removed.name}`]);
    },
    async activity(siteId) {
      await sites.settle(80);
      return copy(activity.all().filter((entry) => entry.siteId === siteId));
    },
  };
}
