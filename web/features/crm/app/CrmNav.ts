import type { DealStage } from '../model/crmVocabulary';

export type CrmSection = 'overview' | 'pipeline' | 'contacts' | 'companies' | 'activities';

export type CreateKind = 'deal' | 'contact' | 'company' | 'activity';

export interface CreateContext {
  companyId?: string;
  contactId?: string;
  dealId?: string;
  stage?: DealStage;
}

/** The one overlay slot: opening another overlay replaces the one shown. */
export type CrmOverlay =
  | { kind: 'deal'; dealId: string }
  | { kind: 'company'; companyId: string }
  | { kind: 'create'; create: CreateKind; context: CreateContext };

/** Handed to every page and overlay; the same functions for the life of the CRM. */
export interface CrmNav {
  openDeal: (dealId: string) => void;
  openCompany: (companyId: string) => void;
  openContact: (contactId: string) => void;
  create: (kind: CreateKind, context?: CreateContext) => void;
}
