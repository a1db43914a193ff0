import type { JsonObject, SiteActivityEntry } from './Site';
import { describeValueChange, activityValueText } from './siteChangeText';

export const SITE_WIRE_LABELS: Readonly<Record<string, string>> = {
  name: 'Name',
  slug: 'Slug',
  template_code: 'Template',
  logo_url: 'Logo',
  currency: 'Currency',
  locale: 'Locale',
  timezone: 'Timezone',
  contact_email: 'Contact email',
  contact_phone: 'Contact phone',
  contact_address: 'Contact address',
  legal_pages: 'Legal pages',
  theme: 'Theme',
  catalog_config: 'Catalog config',
  stock_rules: 'Stock display',
  pages: 'Pages',
  navigation: 'Navigation',
  status: 'Status',
};

const objectOr = (value: unknown): JsonObject =>
  value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as JsonObject) : {};

function changeTexts(action: string, before: JsonObject, after: JsonObject): string[] {
  switch (action) {
    case 'create':
      return [`Created from template ${activityValueText(after.template_code)}`];
    case 'clone':
      return [`Cloned from site ${activityValueText(after.cloned_from_site_id)}`];
    case 'status_change':
      return [`${activityValueText(before.status)} → ${activityValueText(after.status)}`];
    case 'delete':
      return [`Deleted ${activityValueText(before.name)}`];
    default: {
      const keys = [...Object.keys(before), ...Object.keys(after).filter((key) => !(key in before))];
      return keys.map((key) => describeValueChange(SITE_WIRE_LABELS[key] ?? key, before[key], after[key]));
    }
  }
}

/** One activity-log entry of a site as the details dialog lists it. */
export function describeSiteActivity(wire: unknown): SiteActivityEntry {
  const entry = objectOr(wire);
  const diff = objectOr(entry.diff);
  const action = String(entry.action ?? '');
  const changes = changeTexts(action, objectOr(diff.before), objectOr(diff.after));
  return {
    id: String(entry.id ?? ''),
    siteId: String(entry.entity_id ?? ''),
    action,
    // The stand-in's identity is a user id; its name is what a reader knows.
    actor: String(entry.actor_name ?? entry.actor_identity ?? ''),
    at: String(entry.created_at ?? ''),
    changes: changes.length > 0 ? changes : [action],
  };
}
