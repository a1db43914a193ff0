export type MetricTone = 'green' | 'blue' | 'amber' | 'red' | 'neutral';
