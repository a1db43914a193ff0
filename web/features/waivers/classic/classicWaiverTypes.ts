export interface ClassicWaiverType {
  id: string;
  title: string;
  description: string;
}

export const CLASSIC_WAIVER_TYPES: readonly ClassicWaiverType[] = [
  {
    id: 'delivery-property-damage',
    title: 'Delivery Property Damage Waiver',
    description: 'Informs the buyer that difficult or uncomfortable delivery spaces carry no responsibility for property damage during delivery.',
  },
];
