import type { ActivityType, DealStage, LeadSource, LifecycleStage } from './crmVocabulary';

/** Timestamps are ISO texts in UTC with milliseconds ("…T09:00:00.000Z"), so text order is time order. */
export type CrmTimestamp = string;

export interface CrmOwner {
  id: string;
  name: string;
  role: string;
  monthlyTarget: number;
}

export interface CrmCompany {
  id: string;
  name: string;
  industry: string;
  city: string;
  /** A bare domain, shown as text and never opened. */
  website: string;
  employees: number;
  ownerId: string;
}

export interface CrmContact {
  id: string;
  name: string;
  title: string;
  companyId: string;
  email: string;
  phone: string;
  stage: LifecycleStage;
  source: LeadSource;
  ownerId: string;
  lastContacted: CrmTimestamp;
  createdAt: CrmTimestamp;
}

export interface CrmDeal {
  id: string;
  title: string;
  companyId: string;
  /** Empty when the deal has no primary contact. */
  contactId: string;
  ownerId: string;
  value: number;
  stage: DealStage;
  /** Also the close date of a won or lost deal. */
  expectedClose: CrmTimestamp;
  createdAt: CrmTimestamp;
  notes: string;
}

export interface CrmActivity {
  id: string;
  type: ActivityType;
  subject: string;
  contactId?: string;
  dealId?: string;
  ownerId: string;
  due: CrmTimestamp;
  done: boolean;
  notes: string;
}

export interface CrmRecord {
  id: string;
}
