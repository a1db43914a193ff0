interface Props {
  classPrefix: string;
  /** Short month names, January first. */
  months: readonly string[];
  focused: Date;
  selected: Date | null;
  onMonth: (index: number) => void;
}

/** The twelve months of the focused day's year, to jump to one. */
export function CalendarMonthGrid({ classPrefix, months, focused, selected, onMonth }: Props) {
  return (
    <div className={`${classPrefix}-months`}>
      {months.map((month, index) => {
        const classes = [
          `${classPrefix}-month`,
          selected && selected.getFullYear() === focused.getFullYear() && selected.getMonth() === index ? 'is-selected' : '',
          focused.getMonth() === index ? 'is-focus' : '',
        ].filter(Boolean);
        return (
          <button key={month} type="button" className={classes.join(' ')} onClick={() => onMonth(index)}>
            {month}
          </button>
        );
      })}
    </div>
  );
}
