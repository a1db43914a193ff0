/** The fixed choices of the filter selects, as label keys. */
export const AGE_OPTIONS = [
  { value: 'all', key: 'filters.ageAll' },
  { value: '7', key: 'filters.age7' },
  { value: '30', key: 'filters.age30' },
] as const;

export const SORT_OPTIONS = [
  { value: 'recent', key: 'filters.sortRecent' },
  { value: 'oldest', key: 'filters.sortOldest' },
  { value: 'units', key: 'filters.sortUnits' },
  { value: 'name', key: 'filters.sortName' },
] as const;

export const KIND_OPTIONS = [
  { value: 'all', key: 'filters.kindAll' },
  { value: 'to-transit', key: 'moveKind.toTransit' },
  { value: 'to-inventory', key: 'moveKind.toInventory' },
  { value: 'between', key: 'moveKind.between' },
] as const;

export const PERIOD_OPTIONS = [
  { value: 'all', key: 'filters.periodAll' },
  { value: '7', key: 'filters.period7' },
  { value: '30', key: 'filters.period30' },
  { value: '90', key: 'filters.period90' },
] as const;
