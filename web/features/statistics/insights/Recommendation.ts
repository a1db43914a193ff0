export type RecommendationPriority = 'HIGH' | 'MEDIUM' | 'LOW';

export type RecommendationAction = { kind: 'product'; sku: string } | { kind: 'category'; categoryId: string } | { kind: 'customers' };

export interface Recommendation {
  /** Unique within a list. */
  id: string;
  priority: RecommendationPriority;
  title: string;
  description: string;
  impact: string;
  action: RecommendationAction;
}
