import { ChevronSelect, type ChevronSelectProps } from '../../../core/ui/ChevronSelect';

export type WaiverSelectProps = Omit<ChevronSelectProps, 'className'>;

export function WaiverSelect(props: WaiverSelectProps) {
  return <ChevronSelect className="wvr-select" {...props} />;
}
