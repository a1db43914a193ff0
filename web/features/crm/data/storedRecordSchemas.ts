import { z } from 'zod';
import type { CrmActivity, CrmCompany, CrmContact, CrmDeal } from '../model/crmRecords';
import { ACTIVITY_TYPES, DEAL_STAGES, LEAD_SOURCES, LIFECYCLE_STAGES } from '../model/crmVocabulary';

// What another build, another window or a hand edit left in storage is checked field by field: a record the
// views cannot show is dropped on reading instead of taking the CRM down.
const text = z.string();
const amount = z.number().finite();
const timestamp = z.string().refine((value) => /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/.test(value) && !Number.isNaN(Date.parse(value)));

export const STORED_COMPANY: z.ZodType<CrmCompany> = z.object({
  id: text,
  name: text,
  industry: text,
  city: text,
  website: text,
  employees: amount,
  ownerId: text,
});

export const STORED_CONTACT: z.ZodType<CrmContact> = z.object({
  id: text,
  name: text,
  title: text,
  companyId: text,
  email: text,
  phone: text,
  stage: z.enum(LIFECYCLE_STAGES),
  source: z.enum(LEAD_SOURCES),
  ownerId: text,
  lastContacted: timestamp,
  createdAt: timestamp,
});

export const STORED_DEAL: z.ZodType<CrmDeal> = z.object({
  id: text,
  title: text,
  companyId: text,
  contactId: text,
  ownerId: text,
  value: amount,
  stage: z.enum(DEAL_STAGES),
  expectedClose: timestamp,
  createdAt: timestamp,
  notes: text,
});

export const STORED_ACTIVITY: z.ZodType<CrmActivity> = z.object({
  id: text,
  type: z.enum(ACTIVITY_TYPES),
  subject: text,
  contactId: text.optional(),
  dealId: text.optional(),
  ownerId: text,
  due: timestamp,
  done: z.boolean(),
  notes: text,
});
