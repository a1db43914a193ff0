import type { CrmActivity, CrmCompany, CrmContact, CrmDeal } from '../model/crmRecords';
import { ACTIVITY_TYPES, DEAL_STAGES, LEAD_SOURCES, LIFECYCLE_STAGES } from '../model/crmVocabulary';
import { CRM_STORAGE_KEYS } from '../data/crmStorage';

// The benchmarks' lists: 1,000 companies, 3,000 contacts, 3,000 deals and 5,000 activities, about 3 MB stored.
const DAY = 86_400_000;
const stamp = (days: number) => new Date(Date.now() + days * DAY).toISOString();
const pick = <T>(list: readonly T[], index: number) => list[index % list.length];

export function largeLists() {
  const companies: CrmCompany[] = Array.from({ length: 1000 }, (_, i) => ({
    id: `CO-B${i}`,
    name: `Benchmark Company ${i}`,
    industry: `Industry ${i % 40}`,
    city: `City ${i % 60}`,
    website: `company${i}.example`,
    employees: 10 + (i % 500),
    ownerId: pick(['sm', 'ea', 'eb', 'sd'], i),
  }));
  const contacts: CrmContact[] = Array.from({ length: 3000 }, (_, i) => ({
    id: `CT-B${i}`,
    name: `Contact Person ${i}`,
    title: 'Purchasing Manager',
    companyId: `CO-B${i % 1000}`,
    email: `person${i}@company${i % 1000}.example`,
    phone: `(614) 555-${String(i % 10000).padStart(4, '0')}`,
    stage: pick(LIFECYCLE_STAGES, i),
    source: pick(LEAD_SOURCES, i),
    ownerId: pick(['sm', 'ea', 'eb', 'sd'], i),
    lastContacted: stamp(-(i % 30)),
    createdAt: stamp(-(i % 400)),
  }));
  const deals: CrmDeal[] = Array.from({ length: 3000 }, (_, i) => ({
    id: `DL-B${i}`,
    title: `Benchmark deal number ${i}`,
    companyId: `CO-B${i % 1000}`,
    contactId: `CT-B${i}`,
    ownerId: pick(['sm', 'ea', 'eb', 'sd'], i),
    value: 1000 + ((i * 37) % 90000),
    stage: pick(DEAL_STAGES, i),
    expectedClose: stamp((i % 90) - 30),
    createdAt: stamp(-(i % 120)),
    notes: 'Waiting on the buyer to confirm the quantities for the next quarter.',
  }));
  const activities: CrmActivity[] = Array.from({ length: 5000 }, (_, i) => ({
    id: `AC-B${i}`,
    type: pick(ACTIVITY_TYPES, i),
    subject: `Follow up on the quote ${i}`,
    contactId: `CT-B${i % 3000}`,
    dealId: `DL-B${i % 3000}`,
    ownerId: pick(['sm', 'ea', 'eb', 'sd'], i),
    due: stamp((i % 20) - 10),
    done: i % 3 === 0,
    notes: '',
  }));
  return { companies, contacts, deals, activities };
}


export function storeLists(lists: ReturnType<typeof largeLists>): void {
  for (const [list, key] of Object.entries(CRM_STORAGE_KEYS)) localStorage.setItem(key, JSON.stringify(lists[list as keyof typeof lists]));
}

export function time(run: () => void): number {
  const start = performance.now();
  run();
  return Math.round((performance.now() - start) * 10) / 10;
}

export function median(samples: number[]): number {
  const sorted = [...samples].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}
