import type { SectionIntent } from '../../core/suite/SectionIntent';
import type { SuiteSection } from '../../core/suite/SuiteSection';

export const ASSISTANT_TOPICS = ['stock', 'low-stock', 'out-of-stock', 'sales', 'transit'] as const;

export type AssistantTopic = (typeof ASSISTANT_TOPICS)[number];

/** The key under `assistant.prompts` of a topic's question. */
export const TOPIC_PROMPT_KEYS: Readonly<Record<AssistantTopic, string>> = {
  stock: 'stock',
  'low-stock': 'lowStock',
  'out-of-stock': 'outOfStock',
  sales: 'sales',
  transit: 'transit',
};

export interface AssistantAction {
  label: string;
  section: SuiteSection;
  intent?: SectionIntent;
}

export interface AssistantItem {
  title: string;
  detail: string;
}

export interface AssistantReply {
  text: string;
  items?: AssistantItem[];
  action?: AssistantAction;
  suggestions?: AssistantTopic[];
}

export interface AssistantMessage extends Partial<Omit<AssistantReply, 'text'>> {
  id: number;
  role: 'user' | 'assistant';
  text: string;
  /** The draft of an action the streamed chat proposes. */
  confirm?: string;
  error?: boolean;
}
