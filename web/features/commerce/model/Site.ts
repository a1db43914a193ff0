export type SiteStatus = 'draft' | 'live' | 'paused' | 'archived';

export type JsonObject = Record<string, unknown>;

/** A storefront site of the workspace. */
export interface Site {
  id: string;
  name: string;
  slug: string;
  status: SiteStatus;
  templateCode: string;
  logoUrl: string | null;
  currency: string;
  locale: string;
  timezone: string;
  contactEmail: string | null;
  contactPhone: string | null;
  contactAddress: string | null;
  legalPages: Record<string, string>;
  theme: JsonObject;
  catalogConfig: JsonObject;
  stockRules: JsonObject;
  pages: unknown[];
  navigation: JsonObject;
  clonedFromSiteId: string | null;
  rowVersion: number;
  createdAt: string;
  updatedAt: string;
}

/** The fields an editor may change, in the order change texts list them. */
export const SITE_EDITABLE_FIELDS = [
  'name',
  'slug',
  'logoUrl',
  'currency',
  'locale',
  'timezone',
  'contactEmail',
  'contactPhone',
  'contactAddress',
  'legalPages',
  'theme',
  'catalogConfig',
  'stockRules',
  'pages',
  'navigation',
] as const;

export type SiteEditableField = (typeof SITE_EDITABLE_FIELDS)[number];

export type SitePatch = Partial<Pick<Site, SiteEditableField>> & {
  /** The version the editor started from. */
  rowVersion?: number;
};

export type NewSiteInput = Pick<Site, 'name' | 'templateCode' | 'currency' | 'locale' | 'timezone'> &
  Partial<Pick<Site, 'slug' | 'logoUrl' | 'contactEmail' | 'contactPhone' | 'contactAddress' | 'legalPages' | 'theme' | 'catalogConfig' | 'stockRules' | 'pages' | 'navigation'>>;

export interface CloneSiteInput {
  name: string;
  slug?: string;
}

export type SiteAction = 'create' | 'clone' | 'update' | 'status_change' | 'delete';

export interface SiteActivityEntry {
  id: string;
  siteId: string;
  /** One of `SiteAction`, or whatever other name the service gives. */
  action: string;
  actor: string;
  at: string;
  changes: string[];
}
