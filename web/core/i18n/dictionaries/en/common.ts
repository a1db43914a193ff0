export const COMMON_EN = {
  actions: {
    cancel: 'Cancel',
    confirm: 'Confirm',
    dismiss: 'Dismiss',
    discard: 'Discard',
    keepEditing: 'Keep editing',
  },
  discard: {
    title: 'Discard your changes?',
    message: 'You have information here that hasn’t been saved. If you leave now it will be lost.',
  },
  infoHint: {
    about: 'About {{label}}',
  },
  form: {
    summary_one: 'Check the highlighted field.',
    summary_other: 'Check the {{count}} highlighted fields.',
  },
  combobox: {
    noMatches: 'No matches',
  },
  datePicker: {
    placeholder: 'Select date',
    clear: 'Clear date',
    choose: 'Choose date',
    chooseMonthYear: 'Choose month and year',
    backToDays: 'Back to days',
    previousMonth: 'Previous month',
    previousYear: 'Previous year',
    nextMonth: 'Next month',
    nextYear: 'Next year',
    today: 'Today',
    clearAction: 'Clear',
  },
};
