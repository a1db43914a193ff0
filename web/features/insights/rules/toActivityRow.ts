import type { ActivityRow } from '../../../core/demo/ActivityRow';
import { localDateIso } from '../../../core/dates/localDateIso';
import { normalizeUtcTimestamp } from '../../../core/dates/normalizeUtcTimestamp';
import type { ActivityLogEntry } from '../model/ActivityLogEntry';

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;
const API_KEY = /^api[-_ ]?key/i;

// The log's times read the same in every interface language.
const CLOCK_TODAY = new Intl.DateTimeFormat('en-US', { hour: '2-digit', minute: '2-digit' });
const DAY = new Intl.DateTimeFormat('en-US', { month: 'short', day: 'numeric' });
const CLOCK = new Intl.DateTimeFormat('en-US', { hour: 'numeric', minute: '2-digit' });

const ENTITY_LABELS: Record<string, string> = { TenantInventory: 'Product', ProductCategory: 'Category', ApiKey: 'API key' };

const VERBS: Record<string, string> = {
  create: 'created',
  created: 'created',
  update: 'updated',
  delete: 'deleted',
  deleted: 'deleted',
  status_change: 'status changed',
  sign: 'signed',
  void: 'voided',
  send: 'sent',
};

function userOf(entry: ActivityLogEntry): string {
  if (entry.actor_name) return entry.actor_name;
  if (UUID.test(entry.actor_identity)) return 'Unknown user';
  if (API_KEY.test(entry.actor_identity)) return 'API key';
  return entry.actor_identity;
}

function timeOf(createdAt: string, now: Date): string {
  const moment = new Date(normalizeUtcTimestamp(createdAt));
  if (Number.isNaN(moment.getTime())) return createdAt;
  if (localDateIso(moment) === localDateIso(now)) return CLOCK_TODAY.format(moment);
  return `${DAY.format(moment)}, ${CLOCK.format(moment)}`;
}

/** "SalesOrder" and "sales_order" both read "Sales order". */
function entityLabel(type: string): string {
  if (ENTITY_LABELS[type]) return ENTITY_LABELS[type];
  const words = type.replace(/([a-z])([A-Z])/g, '$1 $2').replace(/_/g, ' ').trim().toLowerCase();
  return words.charAt(0).toUpperCase() + words.slice(1);
}

function referenceOf(entry: ActivityLogEntry): string {
  if (entry.entity_label) return entry.entity_label;
  return UUID.test(entry.entity_id) ? `#${entry.entity_id.slice(0, 8)}` : entry.entity_id;
}

/** An entry of the service's activity log as a line of the dashboard's table. */
export function toActivityRow(entry: ActivityLogEntry, now: Date = new Date()): ActivityRow {
  return {
    time: timeOf(entry.created_at, now),
    activity: `${entityLabel(entry.entity_type)} ${VERBS[entry.action] ?? entry.action.replace(/_/g, ' ')}`,
    reference: referenceOf(entry),
    user: userOf(entry),
    status: 'Completed',
    entityType: entry.entity_type,
    entityId: entry.entity_id,
  };
}
